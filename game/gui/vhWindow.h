// The base of every window: its name, its state flags as the window manager reads them, its rest
// pose and a position to move to at the next show. Windows open and close only through their
// scene's window manager.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class vhWindowManager;

class vhWindow : public engine::Behaviour {
public:
    // Empty until registration, which puts the object's name here.
    const std::string& WindowName() const { return windowName; }
    void SetWindowName(std::string name) { windowName = std::move(name); }
    bool IsAnimated() const { return isAnimated; }
    bool IsReverse() const { return isReverse; }
    bool IsAlternateAnims() const { return isAlternateAnims; }
    void SetIsAlternateAnims(bool value) { isAlternateAnims = value; }
    bool IsAnimatePlaying() const { return isAnimatePlaying; }
    bool IsShowed() const { return isShowed; }
    bool IsHidden() const { return isHidden; }
    engine::Vector3 NewPosition() const { return newPosition; }
    // Taken at the next show; its z is replaced by the window's depth then.
    void SetNewPosition(engine::Vector3 position) {
        newPosition = position;
        isNeedNewPosition = true;
    }

    // A window class overrides these and calls the base first.
    // World depth `layer`, world x and y kept.
    virtual void SetLayer(float layer);
    // Without animation: leaves the window fully shown (or hidden) at once, with none of the
    // four notifications below; animated subclasses start their clip here.
    virtual void Show();
    virtual void Hide();

protected:
    // The engine's creation hook runs OnCreate, once, at the first activation.
    void Awake() final;
    // Records the rest pose.
    virtual void OnCreate();
    // Raised only by an animated show or hide.
    virtual void OnStartShow();
    virtual void OnStartHide();
    virtual void OnFinishShow();
    virtual void OnFinishHide();

    void RecordRestPose();

    std::string windowName;
    bool isAnimated = false;
    bool isReverse = false;
    bool isAlternateAnims = false;
    bool isAnimatePlaying = false;
    bool isShowed = false;
    bool isHidden = true;
    engine::Vector3 newPosition;
    bool isNeedNewPosition = false;
    // Clips play as offsets from here.
    engine::Vector3 defaultPos;
    engine::Vector3 defaultScale;
    engine::Vector3 defaultRotation;
    bool firstShow = true;

private:
    // The manager writes isAnimated and isReverse on every request it accepts.
    friend class vhWindowManager;
};

}  // namespace game
