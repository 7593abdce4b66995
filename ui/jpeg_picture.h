#pragma once

#include <QByteArray>
#include <QImage>

namespace kv {

// Decodes a JPEG picture with libjpeg into an RGB image; a damaged picture raises a RuntimeError.
QImage DecodeJpeg(const QByteArray& bytes);

} // namespace kv
