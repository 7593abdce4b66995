#include "ui/jpeg_picture.h"

#include "platform/errors.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace kv {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the decoder's frame, keeping the library's own message.
struct ErrorManager {
    jpeg_error_mgr Public;
    std::jmp_buf Return;
    char Message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->Message);
    std::longjmp(manager->Return, 1);
}

void IgnoreMessage(j_common_ptr, int)
{
}

// Runs the decoder in a frame of its own that holds no C++ objects, so the jump skips no
// destructor. Returns false on failure, with the message in `manager`.
bool Decode(const QByteArray& bytes, ErrorManager& manager, QImage& image)
{
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&manager.Public);
    manager.Public.error_exit = ErrorExit;
    manager.Public.emit_message = IgnoreMessage;
    if (setjmp(manager.Return)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(
        &cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes)
{
    ErrorManager manager {};
    QImage image;
    if (bytes.isEmpty() || !Decode(bytes, manager, image))
        throw RuntimeError(bytes.isEmpty() ? "Empty JPEG picture" : manager.Message);
    return image;
}

} // namespace kv
