#include "app/backgroundpicture.h"

#include "toolkit/extctrls.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QThreadPool>

void LoadPictureInBackground(TImage* image, const QString& hostPath)
{
    // The widget's pointer tells, on the interface thread, whether the image is still there.
    QPointer<QWidget> alive(image->Widget());
    QThreadPool::globalInstance()->start([image, alive, hostPath] {
        QImage picture(hostPath);
        if (picture.isNull())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [image, alive, picture] {
                if (alive)
                    image->SetPicture(picture);
            },
            Qt::QueuedConnection);
    });
}
