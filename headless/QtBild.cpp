#include "headless/QtBild.h"

#include "platform/qt/PictureFiles.h"

namespace zackenstern::headless {

std::optional<std::string> QtBild::alsPng() const
{
    return pngBytes(canvas().image()).toStdString();
}

} // namespace zackenstern::headless
