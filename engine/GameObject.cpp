// Scene objects and components: creation, activation, hierarchy, destruction.
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {

using detail::World;

// ---- GameObject ----

GameObject::GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    World* w = detail::RequireWorld("GameObject::Create");
    return w ? w->CreateObject(std::move(name)) : nullptr;
}

void GameObject::SetName(std::string name) {
    // Each component holds its own copy of the object's name, which CreateObject and Attach set at
    // first. The components come before the object because the last call moves the string away.
    for (const auto& c : components_) c->SetName(name);
    Object::SetName(std::move(name));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (World* w = detail::TryWorld()) {
        w->UpdateHierarchyState(*this);
    } else {
        // Without an engine only this object's own flag is worked out; no hooks run and the
        // children keep their flags.
        GameObject* parent = ParentObject();
        activeInHierarchy_ = activeSelf_ && (!parent || parent->activeInHierarchy_);
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " of \"" + name() +
                   "\" is out of range 0..31");
        return;
    }
    layer_ = layer;
}

const std::string& GameObject::sceneName() const {
    static const std::string none;
    return scene_ ? scene_->name : none;
}

bool GameObject::Attach(std::shared_ptr<Component> component) {
    World* w = detail::RequireWorld("AddComponent");
    if (!w) return false;
    // destroying_ is set before the teardown hooks run, so an OnDisable or OnDestroy that adds a
    // component to its own dying object is refused, although IsDestroyed() is still false then.
    if (IsDestroyed() || destroying_) {
        Log::Error("Cannot add a component to \"" + name() + "\": it is destroyed");
        return false;
    }
    w->Attach(*this, component);
    return true;
}

GameObject* GameObject::ParentObject() const {
    // Ownership runs downwards: a scene's roots and each children_ list hold shared pointers,
    // while parent_ is weak, so there is no cycle. The raw pointer returned does not keep the
    // parent alive.
    return transform_->parent_.lock().get();
}

const std::vector<std::shared_ptr<GameObject>>& GameObject::ChildObjects() const {
    return transform_->children_;
}

// ---- Component ----

GameObject* Component::gameObject() const {
    return owner_.lock().get();
}

Transform* Component::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

const std::string& Component::tag() const {
    static const std::string none;
    GameObject* go = gameObject();
    return go ? go->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const {
    GameObject* go = gameObject();
    return go && go->CompareTag(tag);
}

// ---- lookups ----

namespace detail {

namespace {
// Walks depth first, parents before children. False means that visit asked to stop and ends the
// whole walk; a skipped object returns true so that its siblings still get their turn. An inactive
// object hides its whole subtree, since nothing below it can be active in the hierarchy.
bool VisitTree(GameObject& go, bool includeInactive,
               const std::function<bool(GameObject&)>& visit) {
    if (go.IsDestroyed()) return true;
    if (!includeInactive && !go.activeInHierarchy()) return true;
    if (!visit(go)) return false;
    Transform* t = go.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (!VisitTree(*t->GetChild(i)->gameObject(), includeInactive, visit)) return false;
    }
    return true;
}
}  // namespace

void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    World* w = TryWorld();
    if (!w) return;
    // The active scene comes first, so Find prefers its objects over kept ones of the same name.
    for (Scene* scene : {&w->active, &w->kept}) {
        for (std::size_t i = 0; i < scene->roots.size(); ++i) {
            if (!VisitTree(*scene->roots[i], includeInactive, visit)) return;
        }
    }
}

}  // namespace detail

GameObject* Find(std::string_view name) {
    GameObject* found = nullptr;
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) {
        detail::VisitObjects(false, [&](GameObject& go) {
            if (go.name() == name) found = &go;
            return found == nullptr;
        });
        return found;
    }
    // A leading slash demands that the first name be a root. "/A/B/C" gives first "A" and rest
    // "B/C"; "A/B" may begin at an active A of any depth.
    const bool fromRoot = slash == 0;
    std::string_view path = fromRoot ? name.substr(1) : name;
    const auto next = path.find('/');
    const std::string_view first = path.substr(0, next);
    const std::string_view rest =
        next == std::string_view::npos ? std::string_view{} : path.substr(next + 1);
    detail::VisitObjects(false, [&](GameObject& go) {
        if (go.name() != first) return true;
        if (fromRoot && go.transform()->parent()) return true;
        Transform* t = rest.empty() ? go.transform() : go.transform()->Find(rest);
        // The walk only vouches for the first object, so the end of the path is checked for
        // itself. If the path fails here, the search goes on with the next object called first.
        if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
        return found == nullptr;
    });
    return found;
}

// ---- destruction ----

void Destroy(Object* target) {
    if (!target || target->IsDestroyed()) return;
    World* w = detail::RequireWorld("Destroy");
    if (!w) return;
    // Only a weak reference is queued and the target stays usable until EndFrame. Asking twice is
    // harmless, because EndFrame passes over targets already destroyed.
    w->destroyQueue.push_back(target->weak_from_this());
}

void Destroy(Object* target, float seconds) {
    if (seconds <= 0.0f) {
        Destroy(target);
        return;
    }
    if (!target || target->IsDestroyed()) return;
    World* w = detail::RequireWorld("Destroy");
    if (!w) return;
    // The due moment is in world time, which advances by the capped delta: a call at 2.0 with 1.5
    // seconds falls due at 3.5.
    w->timedDestroys.push_back({target->weak_from_this(), w->time + seconds});
}

void DestroyImmediate(Object* target) {
    if (!target || target->IsDestroyed()) return;
    World* w = detail::RequireWorld("DestroyImmediate");
    // The hooks have run when this returns, but the graveyard holds the memory until the end of
    // the frame, so a behaviour may destroy itself from its own Update.
    if (w) w->DestroyNow(*target);
}

void DontDestroyOnLoad(Object* target) {
    if (!target || target->IsDestroyed()) return;
    World* w = detail::RequireWorld("DontDestroyOnLoad");
    if (!w) return;
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(target)) go = c->gameObject();
    }
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; \"" + go->name() +
                     "\" has a parent");
        return;
    }
    w->KeepAcrossLoads(*go);
}

// ---- World: objects ----

namespace detail {

GameObject* World::CreateObject(std::string name) {
    std::shared_ptr<GameObject> go(new GameObject());
    go->Object::SetName(std::move(name));
    // The transform is put in directly instead of through Attach, so it is the first component
    // from the start and transform_ is set before anyone sees the object.
    go->transform_ = std::make_shared<Transform>();
    go->transform_->owner_ = go;
    go->transform_->Object::SetName(go->name());
    go->components_.push_back(go->transform_);
    go->scene_ = &active;
    active.roots.push_back(go);
    if (holdDepth > 0) {
        go->held_ = true;
        held.push_back(go);
    }
    return go.get();
}

void World::Attach(GameObject& go, const std::shared_ptr<Component>& component) {
    component->owner_ = SharedOf(go);
    component->Object::SetName(go.name());
    go.components_.push_back(component);
    auto behaviour = std::dynamic_pointer_cast<Behaviour>(component);
    if (!behaviour) return;
    behaviours.push_back(behaviour);
    if (auto collider = std::dynamic_pointer_cast<Collider2D>(component)) {
        colliders.push_back(std::move(collider));
    } else if (auto camera = std::dynamic_pointer_cast<Camera>(component)) {
        cameras.push_back(std::move(camera));
    } else if (auto renderer = std::dynamic_pointer_cast<Renderer>(component)) {
        renderers.push_back(std::move(renderer));
    }
    // Comes last because it may run Awake and OnEnable at once, and those hooks must find the
    // owner, the component list and the engine's lists filled in.
    Refresh(*behaviour);
}

// Brings one behaviour in line with its object's state and its own enabled_, running whichever
// hooks that takes. Calling it again without a change does nothing, so callers may refresh freely.
void World::Refresh(Behaviour& b) {
    if (b.IsDestroyed()) return;
    GameObject* go = b.gameObject();
    if (!go || go->held_) return;
    bool active = go->activeInHierarchy_ && !go->destroying_;
    // Awake depends on the object being active, not on enabled_, and awake_ is set first so that a
    // nested Refresh cannot repeat it. The state is read again afterwards, since Awake may
    // deactivate or destroy the object or disable the behaviour.
    if (active && !b.awake_) {
        b.awake_ = true;
        b.Awake();
        if (b.IsDestroyed()) return;
        active = go->activeInHierarchy_ && !go->destroying_;
    }
    const bool want = active && b.enabled_;
    if (want && !b.live_) {
        // live_ changes before OnEnable, so a hook that toggles the behaviour meets the new state.
        // startQueued_ keeps a behaviour switched off and on before its Start from being queued
        // twice.
        b.live_ = true;
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            startQueue.push_back(SharedOf(b));
        }
        b.OnEnable();
    } else if (!want && b.live_) {
        b.live_ = false;
        b.OnDisable();
    }
}

namespace {
void CollectStateChanges(GameObject& go, bool parentActive,
                         std::vector<std::shared_ptr<Behaviour>>& touched,
                         std::vector<std::shared_ptr<GameObject>>& deactivated, bool force) {
    const bool now = parentActive && go.activeSelf();
    // An object whose state stays the same ends the descent, as nothing below it changes either.
    // If P is switched on, a child with activeSelf on is collected, while one with it off is
    // skipped along with its subtree. force makes sure the root itself is refreshed.
    if (!force && now == go.activeInHierarchy()) return;
    // Compares with the old flag, so the collection has to finish before SetActiveFlags overwrites
    // it.
    if (!now && go.activeInHierarchy()) deactivated.push_back(SharedOf(go));
    for (Behaviour* b : go.GetComponents<Behaviour>()) touched.push_back(SharedOf(*b));
    Transform* t = go.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        CollectStateChanges(*t->GetChild(i)->gameObject(), now, touched, deactivated, false);
    }
}
}  // namespace

void World::UpdateHierarchyState(GameObject& root) {
    GameObject* parent = root.ParentObject();
    const bool parentActive = !parent || parent->activeInHierarchy_;
    std::vector<std::shared_ptr<Behaviour>> touched;
    std::vector<std::shared_ptr<GameObject>> deactivated;
    // The flags of the whole tree change first, so hooks see the final state; the hooks follow
    // in tree order, each checking again what earlier hooks may have changed.
    CollectStateChanges(root, parentActive, touched, deactivated, true);
    SetActiveFlags(root, parentActive);
    // Refresh does not stop routines, so those of deactivated objects are stopped here, before any
    // OnDisable runs.
    for (const auto& go : deactivated) {
        for (Behaviour* b : go->GetComponents<Behaviour>()) {
            if (b->routineCount_ > 0) StopAllRoutines(*b);
        }
    }
    for (const auto& b : touched) Refresh(*b);
}

void World::SetActiveFlags(GameObject& go, bool parentActive) {
    go.activeInHierarchy_ = parentActive && go.activeSelf_;
    for (const auto& child : go.transform_->children_)
        SetActiveFlags(*child, go.activeInHierarchy_);
}

void World::CollectNotDying(GameObject& go, std::vector<std::shared_ptr<GameObject>>& out) {
    if (!go.destroying_) out.push_back(SharedOf(go));
    // Goes on below objects already dying, because a hook may have hung a new child under one of
    // them.
    for (const auto& child : go.transform_->children_) CollectNotDying(*child, out);
}

void World::EndHold() {
    // Holds nest, and only the outermost end releases the objects.
    if (--holdDepth > 0) return;
    auto list = std::move(held);
    held.clear();
    // Every held_ flag is cleared before the first hook runs; otherwise an Awake that activates
    // another object of the batch would have its Refresh ignored.
    for (const auto& weak : list) {
        if (auto go = weak.lock()) go->held_ = false;
    }
    for (const auto& weak : list) {
        auto go = weak.lock();
        if (!go || go->IsDestroyed()) continue;
        for (Behaviour* b : go->GetComponents<Behaviour>()) Refresh(*b);
    }
}

void World::SetSceneOfTree(GameObject& go, Scene* scene) {
    go.scene_ = scene;
    for (const auto& child : go.transform_->children_) SetSceneOfTree(*child, scene);
}

// Removes the object from the list that owns it, so the caller must hold a shared pointer of its
// own. scene_ is left as it was for the caller to update.
void World::Detach(GameObject& go) {
    auto self = SharedOf(go);
    auto& siblings = go.ParentObject() ? go.ParentObject()->transform_->children_
                                       : (go.scene_ ? go.scene_->roots : active.roots);
    auto it = std::find(siblings.begin(), siblings.end(), self);
    if (it != siblings.end()) siblings.erase(it);
    go.transform_->parent_.reset();
}

void World::Reparent(GameObject& go, GameObject* parent) {
    auto self = SharedOf(go);
    // A child joins its parent's scene, so a tree hung under a kept object is kept too; an object
    // that loses its parent becomes a root of the scene it was in.
    Scene* scene = parent ? parent->scene_ : (go.scene_ ? go.scene_ : &active);
    Detach(go);
    if (parent) {
        parent->transform_->children_.push_back(self);
        go.transform_->parent_ = SharedOf(*parent);
    } else {
        scene->roots.push_back(self);
    }
    SetSceneOfTree(go, scene);
}

void World::KeepAcrossLoads(GameObject& go) {
    if (go.scene_ == &kept) return;
    auto self = SharedOf(go);
    Detach(go);
    kept.roots.push_back(std::move(self));
    SetSceneOfTree(go, &kept);
}

void World::MarkDestroyed(Object& o) {
    o.destroyed_ = true;
    // Dropping life_ lets whatever watches it see the object as dead while its memory still
    // exists.
    o.life_.reset();
    needsCompaction = true;
}

void World::DestroyNow(Object& target) {
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        DestroyComponentNow(*c);
    }
}

// Routines stop before each hook, so none resumes on a dying behaviour.
void World::RunDisableHook(Behaviour& b) {
    if (b.routineCount_ > 0) StopAllRoutines(b);
    if (b.live_) {
        b.live_ = false;
        b.OnDisable();
    }
}

void World::RunDestroyHook(Behaviour& b) {
    if (b.routineCount_ > 0) StopAllRoutines(b);
    // A behaviour that never woke gets no OnDestroy. Clearing awake_ first keeps the hook from
    // running twice.
    if (b.awake_) {
        b.awake_ = false;
        b.OnDestroy();
    }
}

void World::DestroyObjectNow(GameObject& root) {
    if (root.IsDestroyed() || root.destroying_) return;
    auto keepRoot = SharedOf(root);
    std::vector<std::shared_ptr<GameObject>> tree;
    // Hooks may add children to a dying tree; those go in a further round.
    for (int round = 0; round < 16; ++round) {
        std::vector<std::shared_ptr<GameObject>> fresh;
        CollectNotDying(root, fresh);
        if (fresh.empty()) break;
        // The whole batch is marked before any hook runs, so a hook that destroys part of the tree
        // returns at once and Refresh cannot enable anything in it again.
        for (const auto& go : fresh) go->destroying_ = true;
        for (const auto& go : fresh) {
            for (Behaviour* b : go->GetComponents<Behaviour>()) RunDisableHook(*b);
        }
        // OnDestroy starts only when the OnDisable hooks of the whole batch are done.
        for (const auto& go : fresh) {
            for (Behaviour* b : go->GetComponents<Behaviour>()) RunDestroyHook(*b);
        }
        tree.insert(tree.end(), fresh.begin(), fresh.end());
    }
    // The tree is detached and marked only after the hooks, which can therefore still reach the
    // parent and see IsDestroyed() as false.
    Detach(root);
    for (const auto& go : tree) {
        for (const auto& c : go->components_) {
            // A hook may have started a routine after its behaviour's last stop.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->routineCount_ > 0) {
                StopAllRoutines(*b);
            }
            MarkDestroyed(*c);
        }
        MarkDestroyed(*go);
        graveyard.push_back(go);
    }
}

void World::DestroyComponentNow(Component& c) {
    if (c.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object \"" + c.name() +
                   "\"");
        return;
    }
    // Erasing the component from its object's list may drop the last other owner, so this pointer
    // keeps it alive until the graveyard has it.
    auto keep = SharedOf(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        RunDisableHook(*b);
        RunDestroyHook(*b);
        if (b->routineCount_ > 0) StopAllRoutines(*b);  // started by the hooks
    }
    // A hook may have destroyed this same component through DestroyImmediate; the inner call has
    // then finished the work.
    if (c.IsDestroyed()) return;
    if (GameObject* go = c.gameObject()) {
        auto& list = go->components_;
        auto it = std::find(list.begin(), list.end(), keep);
        if (it != list.end()) list.erase(it);
    }
    MarkDestroyed(c);
    graveyard.push_back(keep);
}

}  // namespace detail
}  // namespace engine
