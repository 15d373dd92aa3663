#pragma once
// What a shown window shows: its back buffer, as an RGB32 image (null when
// the platform's buffer is not an image), and drawing it afresh to compare.
#include <QBackingStore>
#include <QImage>
#include <QWidget>

namespace zptest {

inline QImage backBuffer(QWidget *window)
{
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    return static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32);
}

inline QImage drawnAfresh(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace zptest
