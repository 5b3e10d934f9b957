#include "ProgramIcon.h"

#include "icons/trinaerzahlen.xpm"

const char *const *const ProgramIcon = ProgramIconImage;
