#include "platform/Precision.h"

#include <cfenv>
#include <fpu_control.h>

namespace zackenstern {

void setExtendedPrecision()
{
    std::fesetround(FE_TONEAREST);
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    word = static_cast<fpu_control_t>((word & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_EXTENDED | _FPU_RC_NEAREST);
    _FPU_SETCW(word);
}

} // namespace zackenstern
