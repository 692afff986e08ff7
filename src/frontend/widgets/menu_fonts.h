#pragma once

#include "engine/graphics/font.h"

// The fonts of all pages. A missing one is fatal.
struct MenuFonts {
    CFont plain12{u"sp_age_12"};
    CFont white16{u"sp_age_wh_16"};
    CFont blue16{u"sp_age_bl_16"};
    CFont yellow16{u"sp_age_ye_16"};
    CFont yellow12{u"sp_age_ye_12"};
    CFont blue12{u"sp_age_bl_12"};
    CFont mini{u"sp_age_mini"};
    CFont email{u"9pt_email"};
};
