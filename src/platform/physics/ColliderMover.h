#pragma once

namespace pf {

// Marks a component that moves its object's colliders itself (the character motor, a navigation
// agent). Colliders on such an object or below it are movers: they are the ones that enter
// trigger volumes, and the ones whose touches with solid colliders are reported when
// reportsContacts() says so. Everything else only follows its object (static or moved by code).
class ColliderMover {
public:
    virtual ~ColliderMover() = default;
    virtual bool reportsContacts() const = 0;
};

}  // namespace pf
