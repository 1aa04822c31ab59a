#pragma once

// Column indexes of the subdivision editor's two tables. Row 0 of each table is the header and
// the last row is always the empty entry row.

namespace PosCol {
enum : int {
    Mark = 0,
    Number = 1,
    Profession = 2,
    Okpdtr = 3,
    Staff = 4,
    Fact = 5,
    Basis1 = 6,
    Basis2 = 7,
    Basis3 = 8,
    List12 = 9,
    DopTariff = 10,
    UtClasses = 11,
    TerrCond = 12,
    Docs = 13,
    DateIn = 14,
    DateOut = 15,
    Discr = 16,
    AttDate = 17,
    SpecDate = 18,
    ChangeType = 19,
    Count = 20
};
}

namespace NameCol {
enum : int {
    Mark = 0,
    Number = 1,
    Snils = 2,
    Surname = 3,
    FirstName = 4,
    Patronymic = 5,
    PensionDate = 6,
    BirthDate = 7,
    PeriodBeg = 8,
    PeriodEnd = 9,
    Post = 10,
    PostStaff = 11,
    Basis1 = 12,
    Basis2 = 13,
    Basis3 = 14,
    List12 = 15,
    DopTariff = 16,
    UtClass = 17,
    TerrCond = 18,
    Stag = 19,
    FactMH = 20,
    FactDM = 21,
    Rate = 22,
    Hours = 23,
    Address = 24,
    Comment = 25,
    Fired = 26,
    Count = 27
};
}
