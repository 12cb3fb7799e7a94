/*
 * Lets tests compare the order of engine callbacks across many objects as a plain list of "moment
 * label" strings. The journal is a static inside an inline function, so the files that include
 * this share one list, and entries pile up until a test clears it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// A component that writes every moment it is called into a shared journal.
namespace recorder {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label = "R", int order = 0) : label_(std::move(label)), order_(order) {}
    // Lower orders are called first: a recorder with -5 wakes before one with 5.
    int executionOrder() const override { return order_; }
    const std::string& label() const { return label_; }

    std::function<void()> onFrame;
    std::function<void()> onWake;

protected:
    void Note(const char* moment) { Journal().push_back(std::string(moment) + " " + label_); }
    void OnWake() override {
        Note("wake");
        // The note is already written here, so entries the hook causes land after "wake".
        if (onWake) onWake();
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("start"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool focus) override { Note(focus ? "focus" : "blur"); }

private:
    std::string label_;
    int order_;
};

}  // namespace recorder
