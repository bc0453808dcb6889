/*
 * Background settings of a paint style: a mode, an image, an embedded gradient and a listen flag,
 * with a back-pointer to the paint style that receives change reports.
 */
#pragma once

#include "components/passivegradient.h"

#include <QImage>
#include <QString>

enum TBgStyle { bgsNone, bgsImage, bgsGradient, bgsTransparent };

class TstPassivePaintStyle;

class TstPassiveBackground {
public:
    explicit TstPassiveBackground(TstPassivePaintStyle* owner) : owner_(owner), gradient_(this) {}
    bool ListenMSG() const { return listenMsg_; }
    // Stores the flag without reporting a change.
    void SetListenMSG(bool v) { listenMsg_ = v; }
    TBgStyle Mode() const { return mode_; }
    void SetMode(TBgStyle v);
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image);
    TPassiveGradient* Gradient() { return &gradient_; }
    void Assign(const TstPassiveBackground& other);
    void Changed();

private:
    TstPassivePaintStyle* owner_;
    bool listenMsg_ = true;
    TBgStyle mode_ = bgsNone;
    QImage image_;
    TPassiveGradient gradient_;
    QString text_;   // kept and copied, read by nothing else
};
