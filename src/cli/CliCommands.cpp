/*
 * Declares every talven-cli command with its options and positional arguments, plus the option
 * sets for before a command and for every command. Small helpers turn the names into CliOptions:
 * option names are read as Latin-1, while descriptions and value names are read as UTF-8 because
 * they hold Cyrillic. A value option is required unless told otherwise, and a flag never is. Each
 * table is a function-local static built on its first call and returned by reference, so all
 * callers share one copy for the run.
 */
#include "CliCommand.h"

#include "named/SheetFields.h"

#include <string>

namespace {
// The default of true makes every option built with three arguments mandatory, as listOption does
// for --list; optional ones must pass false explicitly.
CliOption valueOption(const char *name, const char *valueName, const char *description, bool required = true)
{
    return {QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description), QString::fromUtf8(valueName)),
            required};
}

// Leaving out the value name is what marks a flag: CliArguments treats an empty value name as
// taking no value and refuses "--yes=1".
CliOption flagOption(const char *name, const char *description)
{
    return {QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description)), false};
}

// The mandatory --list shared by most commands; the search commands use the optional variant below
// under the same name.
CliOption listOption()
{
    return valueOption("list", "ID", "код Перечня (его показывает команда lists)");
}

// The lists a search command looks through.
CliOption searchedListOption()
{
    return valueOption("list", "ID", "код Перечня; без него ищется во всех Перечнях", false);
}

// A text condition of the employee search.
CliOption searchOption(const char *name, const char *valueName, const char *what)
{
    // The joined std::string is a temporary that lives until the end of the full expression, so
    // its c_str stays valid while valueOption copies it into a QString.
    return valueOption(name, valueName, (std::string(what) + "; * означает любой текст").c_str(), false);
}

// The file a named-list command reads.
CliArgument namedFileArgument(const char *description)
{
    // Every command built with this takes exactly one FILE: with CliArguments::requireComplete a
    // second file is refused as extra, and a missing one gets the third text as its error.
    return {QStringLiteral("FILE"), QString::fromUtf8(description), QStringLiteral("укажите один файл")};
}

// The printed result of a search command, as the search window's "Печать" makes it.
CliOption searchPrintOption()
{
    return valueOption("print", "FILE", "напечатать найденное в файл (поиск в одном Перечне: нужен --list, "
                                        "если в базе их несколько)", false);
}

CliOption searchFormatOption()
{
    // The value name only lists the formats for the help text; nothing here checks that the given
    // value is one of them.
    return valueOption("format", "pdf|odt|html|rtf|xlsx", "формат файла --print; без него по расширению файла, иначе pdf",
                       false);
}

// The sheet and the column mapping of a spreadsheet.
CliOption sheetOption()
{
    return valueOption("sheet", "N|NAME", "лист таблицы: номер с 1 или название (иначе первый)", false);
}

CliOption mapOption()
{
    // Collects the key of every field from SheetFields::None up to, but not including,
    // SheetFields::count, so the help names all fields a mapping may use, None included.
    QStringList keys;
    for (int field = SheetFields::None; field < SheetFields::count; ++field)
        keys << SheetFields::key(field);
    // toStdString yields UTF-8, so Cyrillic in the keys survives the round trip back through
    // fromUtf8 in valueOption.
    const std::string description = "соответствие столбцов полям, если заголовков недостаточно: столбец по заголовку, букве "
                                    "или номеру, поле по имени (" + keys.join(QStringLiteral(", ")).toStdString() + ")";
    return valueOption("map", "COLUMN=FIELD,...", description.c_str(), false);
}

CliOption homeOption()
{
    // Optional everywhere, and placed in both the program options and the common options, so one
    // builder keeps the two declarations identical.
    return valueOption("home", "DIR", "папка с базой и файлами данных (иначе $TALVEN_HOME или папка программы)", false);
}

CliOption helpOption(const char *description)
{
    // The two help flags share the name but differ in description: one for the program as a whole,
    // one for a single command's options.
    return flagOption("help", description);
}
}

// Each command lives in a file of its own; this table makes it known to main and to --help.
const std::vector<CliCommand> &cliCommands()
{
    // Entries with {} for options or arguments take none, so CliArguments refuses any option other
    // than the common ones and any positional argument; for example, "lists" accepts nothing of
    // its own, while "import-xml" takes --yes and exactly one FILE.
    static const std::vector<CliCommand> commands{
        {QStringLiteral("lists"), QStringLiteral("сохранённые Перечни: код, год, период, регистрационный номер, наименование"),
         {}, {}, runLists},
        {QStringLiteral("show"), QStringLiteral("Перечень (или одно подразделение) в формате JSON"),
         {listOption(), valueOption("subdiv", "ID", "код подразделения, если нужно только оно", false)}, {}, runShow},
        {QStringLiteral("delete-list"), QStringLiteral("удалить Перечень со всеми подразделениями и поименным списком"),
         {listOption()}, {}, runDeleteList},
        {QStringLiteral("export-xml"), QStringLiteral("сохранить Перечень в файле xml"),
         {listOption(), valueOption("dir", "DIR", "папка, в которую записывается файл"),
          flagOption("check-mark", "сначала проверить весь Перечень (как check) и отметить файл как проверенный; "
                                   "при ошибках файл не записывается")},
         {}, runExportXml},
        {QStringLiteral("import-xml"), QStringLiteral("проверить файл xml с Перечнем и загрузить его (--yes)"),
         {flagOption("yes", "загрузить Перечень; без него команда только показывает, что в файле")},
         {{QStringLiteral("FILE"), QStringLiteral("файл xml с Перечнем"), QStringLiteral("укажите один файл для загрузки")}},
         runImportXml},
        {QStringLiteral("check"), QStringLiteral("проверить весь Перечень перед сохранением в файле xml"), {listOption()}, {},
         runCheck},
        {QStringLiteral("classifier"), QStringLiteral("элементы классификатора схемы данных, по одному в строке"), {},
         {{QStringLiteral("NAME"), QStringLiteral("имя классификатора (имя простого типа схемы)"),
           QStringLiteral("укажите одно имя классификатора (имя простого типа схемы)")}},
         runClassifier},
        {QStringLiteral("repair-basis"), QStringLiteral("заменить устаревшие коды оснований льгот, вывести протокол"),
         {listOption()}, {}, runRepairBasis},
        {QStringLiteral("new-period"), QStringLiteral("перенести Перечень в новый отчетный период"),
         {listOption(), valueOption("year", "Y", "новый отчетный год"),
          valueOption("period", "3|6|9|12", "новый отчетный период: квартал, полугодие, 9 месяцев или год"),
          flagOption("progressive", "отчетный период нарастающим итогом")},
         {}, runNewPeriod},
        {QStringLiteral("print"), QStringLiteral("напечатать отчет по Перечню в файл"),
         {listOption(), valueOption("report", "list|nameList|include|nameListReport",
                                    "отчет: Перечень, поименный список, отчет по Перечню, отчет по поименному списку"),
          valueOption("format", "pdf|odt|html|rtf|xlsx", "формат файла"), valueOption("out", "FILE", "файл отчета")},
         {}, runPrint},
        {QStringLiteral("read-is"), QStringLiteral("строки поименного списка из файла индивидуальных сведений, по одной в строке"),
         {}, {namedFileArgument("файл индивидуальных сведений (до 2016 года, с 2017 года или ЕФС-1)")}, runReadIs},
        {QStringLiteral("read-text"), QStringLiteral("строки поименного списка из текстового файла, по одной в строке"), {},
         {namedFileArgument("текстовый файл с поименным списком")}, runReadText},
        {QStringLiteral("read-table"),
         QStringLiteral("строки поименного списка из электронной таблицы (XLSX, ODS, CSV), по одной в строке"),
         {sheetOption(), mapOption()}, {namedFileArgument("электронная таблица с поименным списком")}, runReadTable},
        {QStringLiteral("load-named-list"), QStringLiteral("загрузить поименный список из файла в подразделение, вывести протокол"),
         {listOption(), valueOption("subdiv", "NUM[/SECTION]", "номер подразделения и, если есть, наименование участка"),
          valueOption("year", "Y", "отчетный год (иначе текущий)", false),
          flagOption("text", "текстовый файл вместо файла индивидуальных сведений"),
          flagOption("table", "электронная таблица (XLSX, ODS, CSV) вместо файла индивидуальных сведений"), sheetOption(),
          mapOption()},
         {namedFileArgument("файл с поименным списком")}, runLoadNamedList},
        {QStringLiteral("find"),
         QStringLiteral("поиск работников по страховому номеру, фамилии, имени, отчеству, основанию льготы, коду позиции"),
         {searchOption("snils", "S", "страховой номер или его часть"), searchOption("fam", "F", "фамилия или ее часть"),
          searchOption("nam", "N", "имя или его часть"), searchOption("ot", "O", "отчество или его часть"),
          valueOption("basis", "B", "основание льготы", false), valueOption("code", "C", "код позиции по спискам №1,2", false),
          searchedListOption(), searchPrintOption(), searchFormatOption()},
         {}, runFind},
        {QStringLiteral("to-pension"), QStringLiteral("работники, выходящие на пенсию в период с --from по --to включительно"),
         {valueOption("from", "ДД.ММ.ГГГГ", "начало периода"), valueOption("to", "ДД.ММ.ГГГГ", "конец периода"),
          searchedListOption(), searchPrintOption(), searchFormatOption()},
         {}, runToPension},
        {QStringLiteral("submissions"), QStringLiteral("сданные Перечни: копии всех сохраненных файлов xml, новые первыми"),
         {valueOption("list", "ID", "код Перечня; без него копии файлов всех Перечней", false)}, {}, runSubmissions},
        {QStringLiteral("make-correcting"),
         QStringLiteral("создать корректирующий Перечень по сданному файлу; вывести его код и протокол"),
         {listOption(), valueOption("from", "FILE", "сданный файл xml с Перечнем той же организации")}, {},
         runMakeCorrecting},
        {QStringLiteral("compare"), QStringLiteral("сравнить Перечень со сданным файлом xml, вывести протокол"),
         {listOption(), valueOption("with", "FILE", "сданный файл xml с Перечнем той же организации")}, {}, runCompare},
    };
    // The static lives until program exit, so references into it, such as a CliCommand kept by
    // main, stay valid.
    return commands;
}

const std::vector<CliOption> &cliProgramOptions()
{
    // A separate static vector from the common options below; each holds its own CliOption
    // objects, even for --home and --help.
    static const std::vector<CliOption> options{homeOption(), helpOption("эта справка"),
                                                flagOption("version", "версия программы")};
    return options;
}

const std::vector<CliOption> &cliCommonOptions()
{
    // Only --home and --help: a command's own options are taken from its entry in cliCommands, not
    // from here.
    static const std::vector<CliOption> options{homeOption(), helpOption("параметры команды")};
    return options;
}
