// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The title, prompt and information panels: art with text layers, made by
// class name (MainBG, Createinstruct, AboutImg, etrbktitleTxt,
// entrurnameTxt, SlctclrTxt, TheEndGraphic).
namespace Panels {

void registerAll();

// The texts that the panels show, for the screens and their tests.
QStringList instructionHints();
QString aboutText();
QString creditsLine();

}
