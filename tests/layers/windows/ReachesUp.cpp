// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window that reaches above its layer in every spelling an include may take; the layer check must name all
// three lines and let the fourth pass.
#include "../app/MainWindow.h"
#include <app/Program.h>
#include "./../tests/Fakes.h"
#include "game/Game.h"
