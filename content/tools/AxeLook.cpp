/*
 * Hands out one shared axe look, built on the first call.
 */
#include "content/tools/AxeLook.h"

namespace content {

AxeLook& AxeLook::Get() {
    static AxeLook look;
    return look;
}

}  // namespace content
