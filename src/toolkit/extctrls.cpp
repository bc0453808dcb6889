/*
 * Puts panel, timer, image, scroll box and bevel components over Qt widgets, each keeping its own
 * state and pushing it into its widget. Setters store a value and then reapply it: UpdateFrame for
 * the panel bevel, Update for the timer, UpdatePixmap for the image. The scroll box sizes its
 * inner content widget to fit the children placed on it.
 */
#include "toolkit/extctrls.h"

#include "toolkit/dispatch.h"

#include "platform/files.h"

#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

#include <cerrno>

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new QFrame())
{
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->resize(185, 41);
    // The caption label stays hidden until there is text, and lets mouse input pass through to the
    // panel.
    caption_ = new QLabel(Widget());
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->hide();
    UpdateFrame();
    SetColor(clBtnFace);
    ApplyFont();
}

void TPanel::SetCaption(const QString& caption)
{
    TWinControl::SetCaption(caption);
    caption_->setText(caption);
    caption_->setVisible(!caption.isEmpty());
    // The label takes the panel's rectangle at the moment the caption is set.
    caption_->setGeometry(Widget()->rect());
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    outer_ = cut;
    UpdateFrame();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    inner_ = cut;
    UpdateFrame();
}

void TPanel::UpdateFrame()
{
    // The widget is the QFrame created in the constructor.
    auto* frame = static_cast<QFrame*>(Widget());
    switch (outer_) {
    case bvLowered: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case bvRaised: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    // bvNone and bvSpace both draw no frame.
    default: frame->setFrameStyle(QFrame::NoFrame); break;
    }
    frame->setLineWidth(1);
}

// ---------------------------------------------------------------- TTimer

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    timer_ = new QTimer();
    // Using timer_ as the context ties the connection to the timer's lifetime.
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
    Update();
}

TTimer::~TTimer()
{
    delete timer_;
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled_ != enabled) {
        enabled_ = enabled;
        Update();
    }
}

void TTimer::SetInterval(int ms)
{
    if (interval_ != ms) {
        interval_ = ms;
        Update();
    }
}

void TTimer::Update()
{
    // Stopping first restarts the countdown on every change; an interval of 0 or less leaves the
    // timer stopped.
    timer_->stop();
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
}

void TTimer::Tick()
{
    Fire(OnTimer, this);
}

// ---------------------------------------------------------------- TImage

TImage::TImage(TComponent* owner) : TControl(owner, new QLabel())
{
    label_ = static_cast<QLabel*>(Widget());
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->resize(105, 105);
}

bool TImage::LoadFromFile(const QString& hostPath, QString* errorText)
{
    QImageReader reader(hostPath);
    QImage image = reader.read();
    if (image.isNull()) {
        if (!errorText)
            return false;
        switch (reader.error()) {
        case QImageReader::FileNotFoundError:
            *errorText = platform::fileErrorReason(QFileInfo(hostPath).isDir() ? EISDIR : ENOENT);
            break;
        case QImageReader::UnsupportedFormatError:
        case QImageReader::InvalidDataError:
            *errorText = QStringLiteral("Файл не является рисунком или поврежден.");
            break;
        default:   // Qt's words, which are English
            *errorText = QStringLiteral("Системная ошибка: ") + reader.errorString();
            break;
        }
        return false;
    }
    // The picture changes only on success, so a failed load keeps the old one.
    SetPicture(image);
    return true;
}

void TImage::SetPicture(const QImage& image)
{
    picture_ = image;
    UpdatePixmap();
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    label_->setScaledContents(stretch);
    UpdatePixmap();
}

void TImage::SetCenter(bool center)
{
    label_->setAlignment(center ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    UpdatePixmap();
}

void TImage::UpdatePixmap()
{
    label_->setPixmap(QPixmap::fromImage(picture_));
    // With AutoSize on, the label takes the picture's size; a null picture leaves the size as it
    // is.
    if (autoSize_ && !picture_.isNull())
        label_->resize(picture_.size());
}

// ---------------------------------------------------------------- TScrollBox

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner, nullptr)
{
    area_ = new QScrollArea();
    content_ = new QWidget();
    content_->resize(1, 1);
    area_->setWidget(content_);
    // The content keeps the size set by ChildGeometryChanged and does not stretch to the viewport.
    area_->setWidgetResizable(false);
    AttachWidget(area_);
    area_->resize(185, 41);
}

void TScrollBox::ChildGeometryChanged()
{
    const QRect used = content_->childrenRect();
    // QRect's right and bottom are inclusive, so 1 is added. A child spanning x 10 to 109 makes
    // the content 110 wide. With no children the size stays 1 by 1.
    content_->resize(std::max(1, used.right() + 1), std::max(1, used.bottom() + 1));
}

QRect TScrollBox::AlignArea() const
{
    // The origin is 0,0 because aligned children are placed in viewport coordinates.
    return QRect(QPoint(0, 0), area_->contentsRect().size());
}

// ---------------------------------------------------------------- TBevel

TBevel::TBevel(TComponent* owner) : TControl(owner, new QFrame())
{
    static_cast<QFrame*>(Widget())->setFrameStyle(QFrame::Box | QFrame::Sunken);
}
