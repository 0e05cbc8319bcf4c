#include "layout/LayoutCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cmath>
#include <iostream>
#include <set>

#include "commerce/shop/HorizontalPagingLayout.h"
#include "engine/platform/Screen.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/overlays/IUiService.h"
#include "support/Shots.h"

namespace Borea {

using namespace Engine;

namespace {

/// Long enough for a new size to be laid out and for what follows the screen's edge to settle.
constexpr double SettleSeconds = 0.25;

/// The lists below the path that have more than they show, with the number of pages that they hold.
std::vector<std::pair<Ref<ScrollView>, int>> LongLists(const std::string& path) {
    std::vector<std::pair<Ref<ScrollView>, int>> lists;
    for (const Ref<SceneObject>& root : InterfaceDriver::FindAll(path)) {
        for (const Ref<ScrollView>& list : root->GetComponentsInChildren<ScrollView>()) {
            const Vector2 window = list->Viewport().Size(), content = list->Content().Size();
            const float pages = std::max(content.X / std::max(window.X, 1.f), content.Y / std::max(window.Y, 1.f));
            if (pages > 1.05f) lists.emplace_back(list, static_cast<int>(std::ceil(pages)));
        }
        if (!lists.empty()) break;
    }
    return lists;
}

/// The pagers below the path that hold more than one page.
std::vector<Ref<HorizontalPagingLayout>> Pagers(const std::string& path) {
    std::vector<Ref<HorizontalPagingLayout>> pagers;
    for (const Ref<SceneObject>& root : InterfaceDriver::FindAll(path)) {
        for (const Ref<HorizontalPagingLayout>& pager : root->GetComponentsInChildren<HorizontalPagingLayout>()) {
            if (pager->MaxPage() > 0) pagers.push_back(pager);
        }
    }
    return pagers;
}

}  // namespace

LayoutCheck::~LayoutCheck() {
    std::cout << fmt::format("Laid out {} {} in \"{}\" at {} sizes: {} layouts with the pages of their lists\n",
                             _checked, _what, _language, _sizes.size(), _layouts);
}

void LayoutCheck::Check(const std::string& name, const std::string& path) {
    ++_checked;
    CheckAtEverySize(name, path);
    for (const auto& [list, pages] : LongLists(path)) {
        const Vector2 start = list->NormalizedPosition();
        for (int page = 1; page < pages; ++page) {
            // Vertical lists start at the top, which is 1.
            const float along = static_cast<float>(page) / static_cast<float>(pages - 1);
            list->StopMovement();
            list->SetNormalizedPosition({along, 1 - along});
            _game.Wait(SettleSeconds);
            CheckAtEverySize(fmt::format("{}-page{}", name, page + 1), path);
        }
        list->SetNormalizedPosition(start);
    }
    // A pager shows each of its pages whole once it has come to rest on it.
    for (const Ref<HorizontalPagingLayout>& pager : Pagers(path)) {
        while (pager->CurrentPage() > 0) pager->Previous();
        for (int page = 1; page <= pager->MaxPage(); ++page) {
            pager->Next();
            CheckAtEverySize(fmt::format("{}-{}{}", name, pager->Owner().Name(), page + 1), path);
        }
    }
}

void LayoutCheck::CheckAtEverySize(const std::string& name, const std::string& path) {
    Screen& screen = _game.App().Instance<Screen>();
    const PixelSize before{screen.Width(), screen.Height()};
    for (const PixelSize size : _sizes) {
        screen.SetSize(size);
        _game.Wait(SettleSeconds);
        // Only a page on its way to the next may be seen in part.
        const std::vector<Ref<HorizontalPagingLayout>> pagers = Pagers(path);
        _game.WaitUntil([&] { return std::ranges::none_of(pagers, &HorizontalPagingLayout::IsSliding); }, 2);
        const std::string where = fmt::format("{}-{}-{}x{}", name, _language, size.Width, size.Height);
        ++_layouts;
        // A screen that has closed by itself, as a result that plays and goes, leaves nothing to look at.
        if (!_game.IsVisible(path)) ADD_FAILURE() << where << ": nothing of " << path << " is on show to look at";
        std::vector<std::string> faults = _game.LayoutFaults(path);
        for (std::string& fault : _game.ContrastFaults([&] { return _game.Screenshot(); }, path))
            faults.push_back(std::move(fault));
        if (!faults.empty()) ADD_FAILURE() << where << ":\n  " << fmt::format("{}", fmt::join(faults, "\n  "));
        if (_alsoAtEachSize) _alsoAtEachSize(where);
        KeepShot(_game, where);
    }
    screen.SetSize(before);
    _game.Wait(SettleSeconds);
}

std::span<const PixelSize> CheckedSizes(const std::string& language) {
    static const std::set<std::string, std::less<>> played{"fr", "it", "pt", "de"};
    if (played.contains(language)) return EverySizePlayed;
    return EverySize;
}

void CloseEveryScreen(Game& game) {
    auto& ui = game.Resolve<IUiService>();
    while (!ui.Overlays().empty()) {
        const Task<> closing = ui.CloseAsync(ui.Overlays().back());
        game.WaitUntil([&] { return closing.IsCompleted(); });
    }
    game.Wait(0.3);
}

}  // namespace Borea
