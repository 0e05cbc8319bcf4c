/*
 * Switches one supply box and the items inside it on and off, beginning with everything hidden. A
 * request for the state the box already has is dropped, so its puff marks real changes.
 */
#include "buildings/counter/CounterBoxBehaviour.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Borea {

void CounterBoxBehaviour::Describe(Fields& field) {
    field.Required("type", _type);
    field("boxObject", _boxObject);
    field.Optional("vfx", _vfx);
    field("items", _items);
}

void CounterBoxBehaviour::OnInjectComplete() {
    _boxObject->SetActive(false);
    for (const auto& item : _items) item->SetActive(false);
}

void CounterBoxBehaviour::SetActive(bool isActive) {
    if (_boxObject->ActiveSelf() == isActive) return;
    if (_vfx) _vfx->Play();
    _boxObject->SetActive(isActive);
}

// Ignores an index outside the list: with three items, 3 does nothing.
void CounterBoxBehaviour::SetItemActive(int index, bool isActive) {
    if (index >= 0 && index < Count()) _items[index]->SetActive(isActive);
}

}  // namespace Borea
