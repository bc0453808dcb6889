#pragma once

#include <QAbstractScrollArea>

class QLineEdit;
class TStringGrid;

// The grid's widget: a scroll area whose viewport shows the cells. The scroll bars count
// rows and columns, not pixels; the grid paints from TopRow and LeftCol itself.
class GridView : public QAbstractScrollArea {
public:
    explicit GridView(TStringGrid* grid);
    QLineEdit* Editor();
    QLineEdit* ExistingEditor() const { return editor_; }
    bool syncing = false;   // scroll bars are being set from the grid, not by the user

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int, int) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScrollBarMoved(bool vertical, int value);
    bool EditorKey(QKeyEvent* event);

    TStringGrid* grid_;
    QLineEdit* editor_ = nullptr;
};
