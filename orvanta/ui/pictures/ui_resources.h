#pragma once

namespace orvanta {

// Registers the program's Qt resources (task pictures, icon strip, glyphs,
// program icon) once; every loader of ":/..." paths calls it first, and a
// window may call it before using a resource path directly. Harmless to
// call again.
void InitUiResources();

}  // namespace orvanta
