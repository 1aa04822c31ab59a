/*
 * Maps each preference onto a section and key of list.ini through IniFile, passing the default a
 * getter returns when the key is absent. Setters are const because they only forward to m_ini;
 * nothing is cached here. A getter and its setter use the same section and key, so a value written
 * is the value read back.
 */
#include "ProgramSettings.h"

namespace {
// Section names are shared by getters and setters, so a value is read from the section it was
// written to.
const QString kSubdivision = QStringLiteral("subdivision");
const QString kList = QStringLiteral("list");
const QString kPrint = QStringLiteral("print");
const QString kCommon = QStringLiteral("common");
}

ProgramSettings ProgramSettings::inFolder(const QString &programFolder)
{
    // programFolder must end in '/', since the name is appended directly. For example,
    // ".../talven/" gives ".../talven/list.ini".
    return ProgramSettings(programFolder + QStringLiteral("list.ini"));
}

bool ProgramSettings::getCheckBeforeSaveSub() const { return m_ini.readBool(kSubdivision, QStringLiteral("checkBeforeSave"), true); }
bool ProgramSettings::getUseLastPosition() const { return m_ini.readBool(kSubdivision, QStringLiteral("useLastPosition"), false); }
bool ProgramSettings::getAutoFact() const { return m_ini.readBool(kList, QStringLiteral("autoFact"), false); }
QString ProgramSettings::getSubPrintListOrder() const { return m_ini.readString(kPrint, QStringLiteral("sortListBy"), QStringLiteral("name")); }
QString ProgramSettings::getEmplPrintListOrder() const { return m_ini.readString(kPrint, QStringLiteral("sortNameListBy"), QStringLiteral("staff")); }
QString ProgramSettings::getParamOrderListName() const { return m_ini.readString(kPrint, QStringLiteral("sortSubNameListBy"), QStringLiteral("fam,nam,ot")); }
QString ProgramSettings::getFormatPrint() const { return m_ini.readString(kPrint, QStringLiteral("format"), QStringLiteral("rtf")); }
QString ProgramSettings::getDbPath() const { return m_ini.readString(kCommon, QStringLiteral("dbPath"), QString()); }

void ProgramSettings::setCheckBeforeSaveSub(bool on) const { m_ini.writeBool(kSubdivision, QStringLiteral("checkBeforeSave"), on); }
void ProgramSettings::setUseLastPosition(bool on) const { m_ini.writeBool(kSubdivision, QStringLiteral("useLastPosition"), on); }
void ProgramSettings::setAutoFact(bool on) const { m_ini.writeBool(kList, QStringLiteral("autoFact"), on); }
void ProgramSettings::setSubPrintListOrder(const QString &value) const { m_ini.writeString(kPrint, QStringLiteral("sortListBy"), value); }
void ProgramSettings::setEmplPrintListOrder(const QString &value) const { m_ini.writeString(kPrint, QStringLiteral("sortNameListBy"), value); }
void ProgramSettings::setParamOrderListName(const QString &value) const { m_ini.writeString(kPrint, QStringLiteral("sortSubNameListBy"), value); }
void ProgramSettings::setFormatPrint(const QString &value) const { m_ini.writeString(kPrint, QStringLiteral("format"), value); }
// dbversion lives in the backup section, the one key written outside the four named sections.
void ProgramSettings::setDbVersion(const QString &version) const { m_ini.writeString(QStringLiteral("backup"), QStringLiteral("dbversion"), version); }
void ProgramSettings::setCommonFlag(const QString &key, bool on) const
{
    // Flags in common are stored as the texts "true" or "false" through writeString, so their
    // stored form is fixed here rather than by writeBool.
    m_ini.writeString(kCommon, key, on ? QStringLiteral("true") : QStringLiteral("false"));
}
