#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tcontrol.h"

#include <QImage>

class QTimer;
class QLabel;
class QScrollArea;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    void SetCaption(const QString& caption) override;
    void SetBevelOuter(TBevelCut cut);
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return outer_; }

private:
    void UpdateFrame();
    QLabel* caption_;
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
};

// Ticks on the user-interface thread; keeps ticking while a modal window is open.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    TNotifyEvent OnTimer;
    // Runs one tick now (tests and callers that want the tick's work at once).
    void Tick();

private:
    void Update();
    QTimer* timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    // Loads a picture; false (and the picture unchanged), with the reason in the program's words,
    // when the file is not a readable picture.
    bool LoadFromFile(const QString& hostPath, QString* errorText = nullptr);
    void SetPicture(const QImage& image);
    const QImage& Picture() const { return picture_; }
    void SetStretch(bool stretch);
    void SetCenter(bool center);
    void SetAutoSize(bool autoSize);

private:
    void UpdatePixmap();
    QLabel* label_;
    QImage picture_;
    bool stretch_ = false;
    bool autoSize_ = false;
};

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* owner);
    // Children of a scroll box live on its scrolled content, which grows to hold them.
    QWidget* ChildHost() const override { return content_; }
    void ChildGeometryChanged() override;
    // Aligned children fill the visible area, not the scrolled content.
    QRect AlignArea() const override;

private:
    QScrollArea* area_;
    QWidget* content_;
};

class TBevel : public TControl {
public:
    explicit TBevel(TComponent* owner);
};
