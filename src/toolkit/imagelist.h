#pragma once

#include "toolkit/tcomponent.h"

#include <QImage>
#include <vector>

// A list of pictures of one size, addressed by index.
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner, int width = 16, int height = 16)
        : TComponent(owner), width_(width), height_(height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return int(images_.size()); }
    // Adds the picture scaled to the list's size; returns its index.
    int Add(const QImage& image)
    {
        images_.push_back(image.size() == QSize(width_, height_) ? image
                                                                  : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return Count() - 1;
    }
    void Clear() { images_.clear(); }
    // The picture at `index`; an empty image outside the list.
    QImage GetImage(int index) const { return index >= 0 && index < Count() ? images_[index] : QImage(); }

private:
    int width_, height_;
    std::vector<QImage> images_;
};
