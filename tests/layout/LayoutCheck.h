#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "support/Game.h"

namespace Borea {

/// The phone sizes at which every screen is laid out: a small, a middling and a large one.
constexpr std::array<Engine::PixelSize, 3> PhoneSizes{{{540, 960}, {720, 1280}, {1080, 1920}}};
/// Those, a tall narrow phone and a tablet held upright, at which the views over the world and the HUD are laid out.
constexpr std::array<Engine::PixelSize, 5> EverySize{{{540, 960}, {720, 1280}, {1080, 1920}, {480, 1120}, {768, 1024}}};
/// Those and the windows that players have played in, in the languages they played in.
constexpr std::array<Engine::PixelSize, 9> EverySizePlayed{{{540, 960},
                                                            {720, 1280},
                                                            {1080, 1920},
                                                            {480, 1120},
                                                            {768, 1024},
                                                            {360, 800},
                                                            {1200, 1920},
                                                            {412, 915},
                                                            {600, 1024}}};

/// The sizes at which the views over the world and the HUD are laid out in the language: `EverySizePlayed` in the
/// languages that players have played in (French, Italian, Portuguese and German), `EverySize` in the others.
std::span<const Engine::PixelSize> CheckedSizes(const std::string& language);

/// Lays out what is on show at each phone size and fails on every fault of the texts and buttons at or below the path
/// (see `InterfaceDriver::LayoutFaults`) and on every text there that cannot be read against what is drawn behind it
/// (`InterfaceDriver::ContrastFaults`), keeping a picture of each size, and on each size at which nothing at or below
/// the path is on show any more. The screen is at the first size again after. Long lists are looked at a page at a
/// time, and a pager on each of its pages once it has come to rest there. At its end it tells how much it has looked
/// at.
class LayoutCheck {
public:
    /// `what` names what it looks at, in the plural: "screens".
    LayoutCheck(Game& game, std::string language, std::string what,
                std::span<const Engine::PixelSize> sizes = PhoneSizes)
        : _game(game), _language(std::move(language)), _what(std::move(what)), _sizes(sizes) {}
    ~LayoutCheck();

    void Check(const std::string& name, const std::string& path);
    /// Also run at each size, after the faults are looked for, with the size's name ("sink-en-540x960").
    void AlsoAtEachSize(std::function<void(const std::string&)> check) { _alsoAtEachSize = std::move(check); }

private:
    void CheckAtEverySize(const std::string& name, const std::string& path);

    Game& _game;
    std::string _language;
    std::string _what;
    std::span<const Engine::PixelSize> _sizes;
    std::function<void(const std::string&)> _alsoAtEachSize;
    int _checked = 0;
    /// Each screen and each further page of its lists, at every size.
    int _layouts = 0;
};

/// Closes every open screen and lets the last one go.
void CloseEveryScreen(Game& game);

}  // namespace Borea
