#pragma once

// The program's icon as a 16-colour XPM image. Every program built on this
// layer defines it, as a Windows program carries its icon as a resource;
// TApplication::Initialize makes it the icon of every window. Compiled in,
// it needs no image-format plugin to be read.
extern const char *const *const ProgramIcon;
