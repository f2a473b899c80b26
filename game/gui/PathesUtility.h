// The route preview: dotted paths from the houses to an object, through the obstacles in the way.
// For now it records the object it was last asked for (none clears it).
#pragma once

#include "engine/Ref.h"

namespace game {

class BaseObject;

class PathesUtility {
public:
    static void HighlightPathesForObject(BaseObject* obj);
    static BaseObject* Highlighted();
    static int RequestCount() { return requests_; }
    static void ResetRecord();

private:
    static inline engine::Ref<BaseObject> highlighted_;
    static inline int requests_ = 0;
};

}  // namespace game
