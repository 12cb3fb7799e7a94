#pragma once

namespace engine {

// What every device shares: whether it is there, and whether its state
// changed between the previous frame's start and this one's ("updated this
// frame"). Setting a value it already has is no update.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    bool connected() const { return connected_; }
    // A device that goes away lets go of everything it held.
    void setConnected(bool connected);
    bool wasUpdatedThisFrame() const { return updatedThisFrame_; }
    // Nothing held, moved or deflected in this frame.
    virtual bool IsAtRest() const = 0;

protected:
    explicit InputDevice(bool connected) : connected_(connected) {}
    void MarkChanged() { changed_ = true; }
    virtual void BeginFrame();
    virtual void ReleaseAll() = 0;

private:
    friend class InputSystem;
    bool connected_;
    bool changed_ = false;
    bool updatedThisFrame_ = false;
};

}  // namespace engine
