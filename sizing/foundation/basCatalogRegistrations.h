#pragma once

// The catalog lists a first start sets up: the user catalogs found in the program folder and the
// default search scope of every motor type and every manufacturer of those catalogs.

// Lists the user catalogs ("*.UDB") of the program folder as the registered user catalogs,
// leaving out the template catalog "Template.Udb" in any letter case.
void mSubFindUserDatabases();

// Registers the motor types 10 to 18 and every manufacturer of the user catalogs
// (gaUserManufacturers, collected before) as the default scope of the motor search.
void mSubSetDefaultRegistrations();
