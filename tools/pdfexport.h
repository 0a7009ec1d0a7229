#pragma once

#include "board/printoptions.h"

#include <span>
#include <string>

// The arguments of the pdf command: FILE OUT.pdf and the print options.
struct PdfExportArgs
{
    std::string Input;
    std::string Output;
    PrintOptions Options;
};

// Throws UsageError for anything it does not understand.
PdfExportArgs ParsePdfExportArgs(std::span<const std::string> args);

// Reads the collection, writes the PDF and returns the exit status; messages go to stderr.
int RunPdfExport(const PdfExportArgs &args);
