#pragma once

#include <QPointer>
#include <QWidget>

class TForm;

// The title bar a form draws itself when something hooks its non-client messages: the picture
// of the form's non-client canvas, with presses turned into non-client messages.
class TitleBarWidget : public QWidget {
public:
    TitleBarWidget(TForm* form, QWidget* parent);
    void Detach() { form_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TForm* form_;
    bool closePressed_ = false;
};
