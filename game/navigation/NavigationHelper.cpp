#include "game/navigation/NavigationHelper.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<NavigationHelper> NavigationHelper::instance;
int NavigationHelper::unloadCount = 0;
std::vector<std::shared_ptr<PositionPointerCase>> NavigationHelper::positionPointers;
std::vector<std::shared_ptr<BaseDirectionPointerCase>> NavigationHelper::directionPointers;

void NavigationHelper::Initialise() {
    instance = this;
    isInitialised = true;
}

std::shared_ptr<PositionPointerCase> NavigationHelper::CreatePositionPointer(engine::Vector3 position) {
    auto pointer = std::make_shared<PositionPointerCase>(position);
    positionPointers.push_back(pointer);
    return pointer;
}

std::shared_ptr<ArrowPointerCase> NavigationHelper::CreateGuidingArrow(engine::Vector3 position) {
    auto arrow = std::make_shared<ArrowPointerCase>(position);
    directionPointers.push_back(arrow);
    return arrow;
}

std::shared_ptr<ArrowLinePointerCase> NavigationHelper::CreateGuidingLine(engine::Vector3 position) {
    auto line = std::make_shared<ArrowLinePointerCase>(position);
    directionPointers.push_back(line);
    return line;
}

int NavigationHelper::ActivePointersCount() {
    // Disabled pointers leave the lists here rather than on every disable.
    std::erase_if(positionPointers, [](const auto& pointer) { return pointer->IsDisabled(); });
    std::erase_if(directionPointers, [](const auto& pointer) { return pointer->IsDisabled(); });
    return static_cast<int>(positionPointers.size() + directionPointers.size());
}

void NavigationHelper::Unload() {
    ++unloadCount;
    for (const auto& pointer : positionPointers) pointer->Disable();
    for (const auto& pointer : directionPointers) pointer->Disable();
    positionPointers.clear();
    directionPointers.clear();
}

void NavigationHelper::Reset() {
    instance.reset();
    unloadCount = 0;
    positionPointers.clear();
    directionPointers.clear();
}

namespace {

const engine::ResetHook kResetHook{"NavigationHelper", &NavigationHelper::Reset};

}  // namespace

}  // namespace Veltrane
