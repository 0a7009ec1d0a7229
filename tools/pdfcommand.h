#pragma once

#include "tools/toolcommand.h"

// pdf FILE OUT.pdf [options]: runs the PDF exporter, a separate program, so that the other
// commands start without loading the drawing libraries.
int RunPdfCommand(std::span<const std::string> args, std::ostream &out);
