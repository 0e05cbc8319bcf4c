#pragma once

#include <string_view>

#include "model/common/Kinds.h"

namespace Borea {

/// Where one travels to from a city; None from anywhere else.
constexpr LocalityType OtherCity(LocalityType locality) {
    if (!IsCity(locality)) return LocalityType::None;
    return locality == LocalityType::Home ? LocalityType::Varada : LocalityType::Home;
}

/// The localisation key of a city's name.
constexpr std::string_view CityKey(LocalityType locality) {
    if (!IsCity(locality)) return "unknown";
    return locality == LocalityType::Home ? "city.home" : "city.varada";
}

}  // namespace Borea
