#pragma once

// Everything that a layout is made of. Include it from a layout's source file; headers forward-declare what they hold.

#include "engine/canvas/CanvasGroup.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Celebration.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/Page.h"
#include "ui/kit/Pieces.h"
#include "ui/kit/Rows.h"
#include "ui/kit/Tokens.h"
#include "ui/kit/Words.h"
