#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tcontrol.h"

#include <QImage>

class QProgressBar;
class QTextDocument;
class QTextEdit;
class QToolButton;
class StatusBarWidget;

struct TStatusPanel {
    QString Text;
    int Width = 50;
};

// A status bar of panels with fixed widths, the last one taking what is left.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);
    int PanelCount() const { return int(panels_.size()); }
    void AddPanel(int width, const QString& text = QString());
    const TStatusPanel& Panel(int index) const { return panels_.at(size_t(index)); }
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;

private:
    friend class StatusBarWidget;
    std::vector<TStatusPanel> panels_;
};

class TToolBar;

class TToolButton : public TControl {
public:
    explicit TToolButton(TComponent* owner);
    void SetCaption(const QString& caption) override;
    void SetImage(const QImage& image);
    bool IsSeparator() const { return separator_; }
    void SetSeparator(bool separator);
    void SetParent(TWinControl* parent) override;
    void SetVisible(bool visible) override;

protected:
    bool ClickOnRelease() const override { return false; }

private:
    QToolButton* button_;
    bool separator_ = false;
};

// Lays its buttons out from the left, in the order they were placed on it. Changes of its buttons
// ask for one arrangement, made before the bar next shows or at the next turn of the event loop,
// so a window that sets up many buttons arranges them once.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* owner);
    void Arrange();
    void RequestArrange();
    void ArrangeIfRequested();
    void SetFlat(bool flat) { flat_ = flat; }
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonSize(int width, int height);

private:
    bool flat_ = true;
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    bool arrangeRequested_ = false;
};

// A dockable bar; here it holds its bands in place.
class TControlBar : public TPanel {
public:
    explicit TControlBar(TComponent* owner);
};

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* owner);
    int Min() const;
    int Max() const;
    int Position() const;
    void SetMin(int value);
    void SetMax(int value);
    void SetPosition(int value);

private:
    QProgressBar* bar_;
};

// The rich edit, used by the program as hidden storage and as a memo. It holds formatted text;
// Lines and Caption give and take it as plain text. Pasted text takes only the formatting its
// rich text keeps.
class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TComponent* owner);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QString Caption() const override;
    void SetCaption(const QString& text) override;
    void SetReadOnly(bool readOnly);
    void SetWordWrap(bool wrap);

    QTextDocument* Document() const;
    // Replaces the content with an RTF document, starting a new undo history; false, and the
    // content kept, when the bytes are not RTF.
    bool LoadRichText(QByteArrayView bytes);
    // The content as an RTF document.
    QByteArray RichText() const;

    TNotifyEvent OnChange;

private:
    QTextEdit* edit_;
};
