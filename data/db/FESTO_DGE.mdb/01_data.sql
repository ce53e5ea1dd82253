-- Linear actuators of the DGE family, belt-driven (groups 2.x) and ball-screw-driven (groups 3.x).
-- SAMPLE FIGURES, invented for demonstration: they are not the maker's catalog; part numbers,
-- strokes, option lists and coefficients only have to agree with each other.
-- Units: Pitch-Lead mm/rev, Efficiency percent, TableWeight and ThrustForce kg, torques N·m,
-- TerminalVelocity m/s; inertia coefficients in kg·cm², InertiaJH per metre of stroke and
-- InertiaJL per kilogram of load.
-- Stroke: one value, a comma list of values, or "1..." and the largest stroke for a range.
-- The option columns name the list of MandatoryDataOptions for that group and size (0: none).
CREATE TABLE MandatoryData (
  "Group" TEXT NOT NULL,
  "Size" TEXT NOT NULL,
  "Index" INTEGER NOT NULL PRIMARY KEY,
  "Description" TEXT,
  "ModuleNo" TEXT,
  "Design" TEXT,
  "Stroke" TEXT,
  "DriveType" TEXT,
  "Pitch-Lead" REAL,
  "Efficiency" REAL,
  "FrictionCoefficient" REAL,
  "TableWeight" REAL,
  "NoLoadRunningTorque" REAL,
  "ThrustForce" REAL,
  "TerminalVelocity" REAL,
  "MaxInputTorque" REAL,
  "DriveFunction" INTEGER,
  "DriveHead" INTEGER,
  "Guide" INTEGER,
  "DriveShaftOnLeft" INTEGER,
  "DriveShaftOnRight" INTEGER,
  "Slide" INTEGER,
  "AddDriveHead" INTEGER,
  "AdditionalSlide" INTEGER,
  "InertiaStandard" REAL,
  "InertiaExtended" REAL,
  "InertiaDustProof" REAL,
  "InertiaAddDriveHead" REAL,
  "InertiaAddSlide" REAL,
  "InertiaJH" REAL,
  "InertiaJL" REAL
);

-- Bigger sizes carry more: a larger feed constant and heavier slide give larger coefficients.
-- Group 3.2 in size 25 has two variants sharing one set of option lists.
INSERT INTO MandatoryData ("Group", "Size", "Index", "Description", "ModuleNo", "Design", "Stroke",
  "DriveType", "Pitch-Lead", "Efficiency", "FrictionCoefficient", "TableWeight",
  "NoLoadRunningTorque", "ThrustForce", "TerminalVelocity", "MaxInputTorque", "DriveFunction",
  "DriveHead", "Guide", "DriveShaftOnLeft", "DriveShaftOnRight", "Slide", "AddDriveHead",
  "AdditionalSlide", "InertiaStandard", "InertiaExtended", "InertiaDustProof",
  "InertiaAddDriveHead", "InertiaAddSlide", "InertiaJH", "InertiaJL") VALUES
  ('2.1', '18', 1, 'Toothed belt, slide guide', '900118', 'DGE', '1...3000', 'B',
   66, 90, 0.1, 0.3, 0.2, 26, 3, 0.35, 1, 3, 0, 5, 6, 0, 0, 0,
   0.42, 0, 0, 0, 0, 0.21, 1.1),
  ('2.2', '25', 2, 'Toothed belt, slide, selectable', '900125', 'DGE', '1...4500', 'B',
   88, 90, 0.1, 0.65, 0.4, 45, 5, 1.2, 1, 3, 4, 5, 6, 7, 0, 0,
   1.6, 2.1, 1.9, 0, 0, 0.62, 1.96),
  ('2.3', '25', 3, 'Toothed belt, recirculating ball guide', '900225', 'DGE',
   '100,200,300,500', 'B', 88, 90, 0.05, 0.72, 0.35, 45, 5, 1.2, 1, 3, 4, 5, 6, 7, 0, 0,
   1.75, 2.3, 0, 0, 0, 0.62, 1.96),
  ('2.5', '40', 4, 'Toothed belt, with add. drive head', '900340', 'DGE', '1...5000', 'B',
   120, 90, 0.05, 1.6, 0.8, 100, 5, 4.5, 1, 3, 0, 5, 6, 0, 8, 0,
   8.4, 0, 0, 11.2, 0, 1.9, 3.6),
  ('2.4', '63', 5, 'Toothed belt, heavy-duty guide', '900463', 'DGE', '1...5000', 'B',
   180, 90, 0.05, 4.2, 1.5, 250, 5, 12, 1, 0, 0, 5, 6, 0, 0, 0,
   42.5, 0, 0, 0, 0, 6.8, 8.1),
  ('3.1', '18', 6, 'Ball screw, slide guide', '901118', 'DGE', '100,200,300', 'S',
   8, 80, 0.1, 0.25, 0.05, 30, 0.4, 0.25, 2, 3, 0, 5, 0, 0, 0, 0,
   0.028, 0, 0, 0, 0, 0.011, 0.016),
  ('3.2', '18', 7, 'Ball screw, slide, selectable', '901218', 'DGE', '200,400', 'S',
   8, 80, 0.1, 0.3, 0.05, 30, 0.4, 0.25, 2, 3, 4, 5, 0, 7, 0, 9,
   0.031, 0.036, 0.034, 0, 0.012, 0.011, 0.016),
  ('3.2', '25', 8, 'Ball screw, slide, selectable', '901225', 'DGE', '100,200,300,400,500', 'S',
   10, 80, 0.1, 0.55, 0.08, 60, 0.5, 0.6, 2, 3, 4, 5, 6, 7, 0, 9,
   0.11, 0.13, 0.12, 0, 0.035, 0.045, 0.025),
  ('3.2', '25', 9, 'Ball screw, slide, selectable, long', '902225', 'DGE', '1...2000', 'S',
   10, 80, 0.1, 0.55, 0.08, 60, 0.5, 0.6, 2, 3, 4, 5, 6, 7, 0, 9,
   0.13, 0.15, 0.14, 0, 0.035, 0.045, 0.025),
  ('3.3', '40', 10, 'Ball screw, heavy-duty guide', '901340', 'DGE', '1...1500', 'S',
   20, 80, 0.05, 1.4, 0.2, 150, 1, 2.8, 2, 3, 4, 5, 6, 0, 0, 0,
   0.92, 0, 0, 0, 0, 0.38, 0.101),
  ('3.2', '63', 11, 'Ball screw, slide, selectable', '901263', 'DGE', '500', 'S',
   25, 80, 0.1, 3.1, 0.3, 300, 1.25, 6, 2, 3, 4, 5, 6, 7, 0, 9,
   2.9, 3.4, 3.2, 0, 0.9, 1.1, 0.158);

-- The option lists; Filter names the groups an option is not offered in.
CREATE TABLE MandatoryDataOptions (
  "OptionID" INTEGER NOT NULL,
  "Index" INTEGER NOT NULL,
  "Filter" TEXT,
  "Option" TEXT NOT NULL,
  PRIMARY KEY ("OptionID", "Index")
);

INSERT INTO MandatoryDataOptions ("OptionID", "Index", "Filter", "Option") VALUES
  -- drive function: toothed belt, ball screw
  (1, 1, NULL, 'ZR'),
  (2, 1, NULL, 'SP'),
  -- drive head
  (3, 1, NULL, 'A'),
  (3, 2, NULL, 'B'),
  (3, 3, '3.1', 'C'),
  -- guide
  (4, 1, NULL, 'KF'),
  (4, 2, '3.3', 'GF'),
  -- drive shaft on the left, on the right
  (5, 1, NULL, 'L'),
  (5, 2, NULL, 'LH'),
  (6, 1, NULL, 'R'),
  (6, 2, NULL, 'RH'),
  -- slide: standard, extended, dust-proof; "None" stands for no element
  (7, 1, '3.2', 'GK'),
  (7, 2, '2.3', 'None'),
  (7, 3, NULL, 'GV'),
  (7, 4, '2.3', 'GA'),
  -- additional drive head
  (8, 1, NULL, 'ZWK'),
  -- additional slide, left or right
  (9, 1, NULL, 'None'),
  (9, 2, NULL, 'KL'),
  (9, 3, NULL, 'KR');
