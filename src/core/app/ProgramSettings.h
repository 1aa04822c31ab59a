#pragma once

#include "IniFile.h"

// The user's preferences in list.ini of the program folder. Each getter reads the file afresh, so a
// change written by one part of the program is seen by the next reader at once.
class ProgramSettings
{
public:
    explicit ProgramSettings(const QString &iniFileName) : m_ini(iniFileName) {}
    // The settings of list.ini in the program folder (with its trailing '/').
    static ProgramSettings inFolder(const QString &programFolder);

    bool getCheckBeforeSaveSub() const;
    bool getUseLastPosition() const;
    bool getAutoFact() const;
    QString getSubPrintListOrder() const;   // print/sortListBy
    QString getEmplPrintListOrder() const;  // print/sortNameListBy
    QString getParamOrderListName() const;  // print/sortSubNameListBy
    QString getFormatPrint() const;         // print/format
    // common/dbPath; empty when not set.
    QString getDbPath() const;

    void setCheckBeforeSaveSub(bool on) const;
    void setUseLastPosition(bool on) const;
    void setAutoFact(bool on) const;
    void setSubPrintListOrder(const QString &value) const;
    void setEmplPrintListOrder(const QString &value) const;
    void setParamOrderListName(const QString &value) const;
    void setFormatPrint(const QString &value) const;
    void setDbVersion(const QString &version) const;
    void setCommonFlag(const QString &key, bool on) const; // alreadySetup*: "true"/"false"

    const IniFile &ini() const { return m_ini; }

private:
    IniFile m_ini;
};
