// Edition switches: scene objects that belong to some editions only carry one. When its object
// wakes a switch keeps the object, hides it, destroys it (at the end of the frame or at once) or
// removes only itself, by what this build is.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

// What this build declares itself: a desktop build on Linux, the standard edition with the
// collector's content, with analytics (the local file) and without advertising, for no store.
struct BuildEdition {
    enum class Platform { Android, Ios, Mac, Windows, Linux };
    enum class Store { None, GooglePlay, AppStore };
    Platform platform = Platform::Linux;
    Store store = Store::None;
    bool premium = false;
    bool collectorsContent = true;
    bool analytics = true;
    bool advertising = false;
    bool googlePlayServices = false;  // the device has the Google Play services package
    const char* applicationId = "org.hamletbuilders.game";

    bool Desktop() const { return platform != Platform::Android && platform != Platform::Ios; }

    // The build's declaration; tests put another in its place.
    static BuildEdition& Current();
};

// What a switch does to its object.
enum class EditionAction { Keep, RemoveSelf, Hide, Destroy, DestroyNow, DestroyRealisation };

class EditionSwitch : public engine::Behaviour {
public:
    // The action in the current build.
    virtual EditionAction Action(const BuildEdition& build) const = 0;

protected:
    void Awake() override;
    // Destroys the switch's object; the component forms destroy their component and themselves.
    virtual void DestroyRealisation();
};

class AdOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return b.advertising ? EditionAction::Keep : EditionAction::DestroyNow;
    }
};

class AnalyticsOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return b.analytics ? EditionAction::Keep : EditionAction::DestroyNow;
    }
};

class CollectorsEditorOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return b.collectorsContent ? EditionAction::RemoveSelf : EditionAction::DestroyNow;
    }
};

class AppleOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        const bool apple =
            b.platform == BuildEdition::Platform::Ios || b.platform == BuildEdition::Platform::Mac;
        return apple ? EditionAction::Keep : EditionAction::Hide;
    }
};

class DesktopOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return b.Desktop() ? EditionAction::Keep : EditionAction::DestroyNow;
    }
};

class MacOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return b.platform == BuildEdition::Platform::Mac ? EditionAction::Keep
                                                         : EditionAction::DestroyNow;
    }
};

class OnlyDontMac : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return b.platform != BuildEdition::Platform::Mac ? EditionAction::Keep
                                                         : EditionAction::DestroyNow;
    }
};

class MobileOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return !b.Desktop() ? EditionAction::Keep : EditionAction::DestroyNow;
    }
};

class PremiumOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return b.premium ? EditionAction::Keep : EditionAction::Hide;
    }
};

class StandardEditorOnly : public EditionSwitch {
public:
    EditionAction Action(const BuildEdition& b) const override {
        return !b.premium ? EditionAction::Keep : EditionAction::Hide;
    }
};

class GoogleAndAppStoreOnly : public EditionSwitch {
public:
    bool IsGooglePlay() const { return true; }
    EditionAction Action(const BuildEdition& b) const override {
        return b.store != BuildEdition::Store::None ? EditionAction::Keep
                                                    : EditionAction::DestroyRealisation;
    }
};

class GoogleAndAppStoreComponent : public GoogleAndAppStoreOnly {
public:
    engine::Ref<engine::Component> _component;

protected:
    void DestroyRealisation() override;
};

class GoogleAndIosOnly : public EditionSwitch {
public:
    // Google Play services on the device, and an application id that names Google.
    static bool IsGooglePlay(const BuildEdition& b);
    static bool IsPackageInstalled(const BuildEdition& b) { return b.googlePlayServices; }
    EditionAction Action(const BuildEdition& b) const override {
        if (b.platform == BuildEdition::Platform::Ios) return EditionAction::Keep;
        return IsGooglePlay(b) ? EditionAction::Keep : EditionAction::DestroyRealisation;
    }
};

class GoogleAndIosComponent : public GoogleAndIosOnly {
public:
    engine::Ref<engine::Component> _component;

protected:
    void DestroyRealisation() override;
};

}  // namespace game
