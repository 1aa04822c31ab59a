#include "CliCommand.h"

// Each command lives in a file of its own; this table makes it known to main and to --help.
const std::vector<CliCommand> &cliCommands()
{
    static const std::vector<CliCommand> commands{
        {"classifier", "classifier NAME   элементы классификатора схемы данных, по одному в строке", runClassifier},
    };
    return commands;
}
