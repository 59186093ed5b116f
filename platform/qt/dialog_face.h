// The face a dialog template names, as this system has it: "宋体" comes as
// whatever Song face fontconfig has (Debian's fonts-arphic-uming gives "AR PL
// UMing CN"), else any Chinese font. With no Chinese font at all, standard
// error says once which package to install.
#pragma once

#include <QFont>

#include "platform/generic/toolkit.h"
#include "res/dialog_template.h"

QFont DialogFont(const DialogTemplate& dialogTemplate);
// A face the dialog manager asks for, as this system has it.
QFont FontOf(const toolkit::Face& face);

// The face of the windows that have no template, message boxes and menus: the
// dialogs' own 宋体 at 9 points, so that no line mixes two faces.
QFont ProgramFont();
