#include "CliCommand.h"

// Each command lives in a file of its own; this table makes it known to main and to --help.
const std::vector<CliCommand> &cliCommands()
{
    static const std::vector<CliCommand> commands{
        {"lists", "lists   сохранённые Перечни: код, год, период, регистрационный номер, наименование", runLists},
        {"show", "show --list ID [--subdiv ID]   Перечень (или одно подразделение) в формате JSON", runShow},
        {"delete-list", "delete-list --list ID   удалить Перечень со всеми подразделениями и поименным списком", runDeleteList},
        {"export-xml", "export-xml --list ID --dir DIR [--check-mark]   сохранить Перечень в файле xml", runExportXml},
        {"import-xml", "import-xml FILE [--yes]   проверить файл xml с Перечнем и загрузить его (--yes)", runImportXml},
        {"check", "check --list ID   проверить весь Перечень перед сохранением в файле xml", runCheck},
        {"classifier", "classifier NAME   элементы классификатора схемы данных, по одному в строке", runClassifier},
        {"repair-basis", "repair-basis --list ID   заменить устаревшие коды оснований льгот, вывести протокол", runRepairBasis},
        {"new-period", "new-period --list ID --year Y --period 3|6|9|12 [--progressive]   перенести Перечень в новый отчетный период", runNewPeriod},
    };
    return commands;
}
