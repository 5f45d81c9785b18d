#pragma once

#include "base/number.h"
#include "host/screen.h"

#include <string>
#include <string_view>

// What the sibling menu plug-in lends us.
namespace rediri::host {

/// Whether the screen is full HD, as against HD.
bool esHD();

/// A design size in pixels of the layout in force.
int fhd(const Number& size);

/// The same, with the factor to use for full HD.
int fhd(const Number& size, const Number& factor);

/// The name of a font's variant for the layout in force.
std::string fontHD(std::string_view name);

/// Draws a scroll bar into the screen's two pictures whose names begin with `pictures`.
void norvexSB(const Screen& screen, std::string_view pictures, int itemHeight);

// The rest is looked up at each call, and may be missing.

/// Drops the kernel's caches.
void limpiamemoria();

/// The receiver's model, ready to be shown.
std::string modelName();

/// The receiver's brand, in lower case.
std::string brandKey();

} // namespace rediri::host
