// ApplicationIcon. (Placeholder until the artwork lands: an empty icon.)
#include "app/app_icon.h"

QIcon ApplicationIcon()
{
    return {};
}
