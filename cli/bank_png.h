#pragma once

#include <QImage>

#include <string>

namespace kv {

// The picture as PNG bytes, encoded for speed, for the thousand pictures of a question bank. A
// drawing has a few flat colours and no smoothing, so it is written with a palette of exactly its
// colours at the fewest bits a pixel that hold them (two for four colours), unfiltered, at zlib's
// fastest level; a picture of more than 256 colours is left to Qt's own encoder. The decoded
// pixels are the picture's, and the same picture always gives the same bytes. Empty if the
// picture cannot be encoded.
std::string BankPng(const QImage& picture);

} // namespace kv
