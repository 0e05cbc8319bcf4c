/*
 * Lets callers open the expedition map through an interface, without depending on the overlay
 * class that draws it.
 */
#pragma once

#include "framework/overlays/IUiService.h"
#include "ui/overlays/IExpeditionsMap.h"

namespace Borea {

/// Opens the `ExpeditionsOverlay`.
class ExpeditionsMap final : public IExpeditionsMap {
public:
    explicit ExpeditionsMap(IUiService& ui) : _ui(ui) {}

    Task<> OpenAsync(WorldStore store) override;

private:
    IUiService& _ui;
};

}  // namespace Borea
