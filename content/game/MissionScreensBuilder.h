#pragma once

namespace Veltrane {
class UIGame;
}

namespace content {

// The mission panel in the top left corner of the in-game page, with its
// three layouts and its "complete" card, and the reward pop-up over the
// page. The chain of the loaded world drives both.
class MissionScreensBuilder {
public:
    static void Build(Veltrane::UIGame& page);
};

}  // namespace content
