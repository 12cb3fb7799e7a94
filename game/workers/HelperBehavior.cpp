#include "game/workers/HelperBehavior.h"

namespace Veltrane {

void HelperBehavior::OnLinkedElementOpened() {
    HelperUnlocked.Invoke();
    isOpened = true;
}

}  // namespace Veltrane
