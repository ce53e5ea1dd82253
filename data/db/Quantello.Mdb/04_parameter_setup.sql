-- The parameter catalogue: the parameters of every motor type, mechanism type, load type, the
-- profile segment (owner 30) and the Quick Setup (owner 40). The rows of one owner, in Index
-- order, are the slots of its record in order; the calculations read each slot by its position,
-- so the slot order below is binding.
-- Unit types: 0 no unit (counts, friction coefficients, flags), 1/4/7 general length, velocity
-- and acceleration, 3 length, 5 rotary velocity, 10 pitch/lead, 11 weight or force, 12 torque,
-- 13 inertia, 14 density, 17 torque constant, 19 efficiency (%), 20 ratio, 21 angle (deg),
-- 22 time. Velocities of mechanisms use the general type 4 so that they may be given either as
-- a speed of the input shaft or as a linear speed.
-- Status: 0 required (the axis check lists it when it is 0), 1 optional, 2 one of several
-- entries that can stand in for each other (a weight or the dimensions and density that give
-- it; a ratio or the teeth or diameters that give it).
-- Owners of the same kind share their rows (Kinds below).

CREATE TEMP TABLE Slot (
    Kind    TEXT NOT NULL,
    Slot    INTEGER NOT NULL,
    UnitID  INTEGER NOT NULL,
    Status  INTEGER NOT NULL,
    TextID  INTEGER NOT NULL
);

INSERT INTO Slot (Kind, Slot, UnitID, Status, TextID) VALUES
    -- belt and pulley
    ('belt pulley',  0,  3, 0,  58),  -- motor pulley diameter
    ('belt pulley',  1, 11, 2,  59),  -- motor pulley weight
    ('belt pulley',  2,  3, 2,  60),  -- motor pulley thickness
    ('belt pulley',  3, 14, 2,  61),  -- motor pulley density
    ('belt pulley',  4,  0, 0,  62),  -- number of load pulleys
    ('belt pulley',  5,  3, 0,  63),  -- load pulley diameter
    ('belt pulley',  6, 11, 2,  64),  -- load pulley weight
    ('belt pulley',  7,  3, 2,  65),  -- load pulley thickness
    ('belt pulley',  8, 14, 2,  66),  -- load pulley density
    ('belt pulley',  9, 11, 1,  67),  -- belt weight
    ('belt pulley', 10, 19, 1,  68),  -- efficiency
    ('belt pulley', 11, 12, 1,  69),  -- added torque at the input shaft
    -- conveyor
    ('conveyor',  0,  3, 0,  70),  -- drive pulley diameter
    ('conveyor',  1, 11, 1,  72),  -- drive pulley weight
    ('conveyor',  2,  0, 1,  73),  -- number of idler pulleys
    ('conveyor',  3,  3, 1,  74),  -- idler pulley diameter
    ('conveyor',  4, 11, 1,  75),  -- idler pulley weight
    ('conveyor',  5, 11, 1,  67),  -- belt weight
    ('conveyor',  6,  0, 1,  76),  -- friction coefficient
    ('conveyor',  7, 19, 1,  68),  -- efficiency
    ('conveyor',  8, 11, 1,  77),  -- thrust force (may be negative)
    ('conveyor',  9, 21, 1,  79),  -- mounting angle
    ('conveyor', 10, 13, 1,  80),  -- added own inertia
    -- coupling
    ('coupling', 0,  3, 0,  81),  -- outer diameter
    ('coupling', 1,  3, 1,  82),  -- inner diameter
    ('coupling', 2,  3, 2, 431),  -- length
    ('coupling', 3, 11, 2,  50),  -- weight
    ('coupling', 4, 14, 2,  83),  -- density
    -- disk
    ('disk', 0,  3, 0,  84),  -- diameter
    ('disk', 1,  3, 2,  89),  -- thickness
    ('disk', 2, 11, 2,  50),  -- weight
    ('disk', 3, 14, 2,  83),  -- density
    -- gearbox and right-angle gearbox
    ('gearbox', 0, 19, 1,  68),  -- efficiency
    ('gearbox', 1, 13, 1,  52),  -- own inertia at the input shaft
    ('gearbox', 2, 20, 0,  90),  -- ratio, input turns per output turn
    ('gearbox', 3, 11, 1,  50),  -- weight (information only)
    -- leadscrew
    ('leadscrew',  0,  3, 0,  91),  -- screw diameter
    ('leadscrew',  1,  3, 0,  92),  -- screw length, also the travel limit
    ('leadscrew',  2, 14, 0, 143),  -- screw density
    ('leadscrew',  3, 10, 0,  49),  -- pitch/lead
    ('leadscrew',  4, 19, 1,  68),  -- efficiency
    ('leadscrew',  5,  0, 1,  76),  -- friction coefficient of the table guide
    ('leadscrew',  6, 12, 1, 144),  -- preload torque
    ('leadscrew',  7, 11, 1,  77),  -- thrust force (may be negative)
    ('leadscrew',  8, 11, 1, 145),  -- table weight
    ('leadscrew',  9, 21, 1,  79),  -- mounting angle
    ('leadscrew', 10, 13, 1,  80),  -- added own inertia
    ('leadscrew', 11,  4, 1, 146),  -- terminal velocity
    -- rack and pinion
    ('rack pinion',  0,  3, 0, 151),  -- pinion diameter
    ('rack pinion',  1,  3, 1, 152),  -- pinion length
    ('rack pinion',  2, 11, 1, 153),  -- rack weight
    ('rack pinion',  3,  3, 0, 154),  -- rack length, also the travel limit
    ('rack pinion',  4, 14, 1, 155),  -- pinion density
    ('rack pinion',  5, 10, 1,  49),  -- pitch/lead, for linear motion
    ('rack pinion',  6, 19, 1,  68),  -- efficiency
    ('rack pinion',  7,  0, 1,  76),  -- friction coefficient
    ('rack pinion',  8, 11, 1,  77),  -- thrust force (may be negative)
    ('rack pinion',  9, 21, 1,  79),  -- mounting angle
    ('rack pinion', 10, 13, 1,  80),  -- added own inertia
    -- rotary table: the load sits on the table as one disk of the table's diameter
    ('rotary table', 0, 19, 1,  68),  -- efficiency
    ('rotary table', 1, 13, 1,  52),  -- own inertia
    ('rotary table', 2, 20, 0,  90),  -- ratio
    ('rotary table', 3, 11, 1,  50),  -- weight (information only)
    ('rotary table', 4,  3, 0, 205),  -- table diameter
    ('rotary table', 5,  3, 2, 206),  -- table thickness
    ('rotary table', 6, 14, 2, 207),  -- table density
    ('rotary table', 7,  4, 1,  78),  -- maximum input velocity
    -- nip roll
    ('nip roll',  0,  3, 0, 208),  -- drive roller outer diameter
    ('nip roll',  1,  3, 1, 209),  -- drive roller inner diameter
    ('nip roll',  2,  3, 0, 210),  -- drive roller length
    ('nip roll',  3, 14, 0, 211),  -- drive roller density
    ('nip roll',  4,  0, 1, 230),  -- number of driven rollers
    ('nip roll',  5,  3, 1, 231),  -- driven roller outer diameter
    ('nip roll',  6,  3, 1, 232),  -- driven roller inner diameter
    ('nip roll',  7,  3, 1, 233),  -- driven roller length
    ('nip roll',  8, 14, 1, 234),  -- driven roller density
    ('nip roll',  9, 11, 1, 235),  -- web tension
    ('nip roll', 10, 12, 1, 236),  -- friction torque at the input shaft
    -- center-driven and surface-driven winders
    ('winder',  0,  3, 0, 237),  -- roll maximum outer diameter
    ('winder',  1,  3, 1, 238),  -- roll inner diameter
    ('winder',  2,  3, 0, 398),  -- roll width
    ('winder',  3, 14, 0, 399),  -- roll density
    ('winder',  4,  0, 1, 400),  -- number of support rollers
    ('winder',  5,  3, 1, 401),  -- support roller outer diameter
    ('winder',  6,  3, 1, 402),  -- support roller inner diameter
    ('winder',  7,  3, 1, 403),  -- support roller length
    ('winder',  8, 14, 1, 474),  -- support roller density
    ('winder',  9, 11, 1, 235),  -- web tension (may be negative)
    ('winder', 10, 12, 1, 236),  -- friction torque at the input shaft
    -- generic mechanism
    ('generic', 0, 13, 1,  52),  -- own inertia
    ('generic', 1, 12, 1,  69),  -- added torque at the input shaft
    ('generic', 2, 20, 1,  90),  -- ratio; 0 for none
    ('generic', 3, 19, 1,  68),  -- efficiency
    -- rotary table with gear
    ('geared table',  0,  3, 2, 475),  -- driver gear diameter
    ('geared table',  1,  3, 2, 476),  -- driver gear thickness
    ('geared table',  2, 14, 2, 477),  -- driver gear density
    ('geared table',  3, 11, 2, 478),  -- driver gear weight
    ('geared table',  4,  0, 2, 479),  -- driver gear teeth
    ('geared table',  5,  3, 2, 480),  -- driven gear diameter
    ('geared table',  6,  3, 1, 481),  -- driven gear hole diameter
    ('geared table',  7,  3, 2, 482),  -- driven gear thickness
    ('geared table',  8, 14, 2, 483),  -- driven gear density
    ('geared table',  9, 11, 2, 484),  -- driven gear weight
    ('geared table', 10,  0, 2, 495),  -- driven gear teeth
    ('geared table', 11, 20, 2,  90),  -- ratio
    ('geared table', 12, 19, 1,  68),  -- gear efficiency
    ('geared table', 13, 12, 1,  69),  -- added torque at the input shaft
    ('geared table', 14,  3, 1, 496),  -- disk diameter
    ('geared table', 15,  3, 1, 497),  -- disk hole diameter
    ('geared table', 16,  3, 1, 498),  -- disk thickness
    ('geared table', 17, 14, 1, 499),  -- disk density
    ('geared table', 18, 11, 1, 500),  -- disk weight
    -- gears
    ('gears',  0,  3, 2, 475),  -- driver gear diameter
    ('gears',  1,  3, 2, 476),  -- driver gear thickness
    ('gears',  2, 14, 2, 477),  -- driver gear density
    ('gears',  3, 11, 2, 478),  -- driver gear weight
    ('gears',  4,  0, 2, 479),  -- driver gear teeth
    ('gears',  5,  3, 2, 480),  -- driven gear diameter
    ('gears',  6,  3, 2, 482),  -- driven gear thickness
    ('gears',  7, 14, 2, 483),  -- driven gear density
    ('gears',  8, 11, 2, 484),  -- driven gear weight
    ('gears',  9,  0, 2, 495),  -- driven gear teeth
    ('gears', 10, 20, 2,  90),  -- ratio
    ('gears', 11, 19, 1,  68),  -- efficiency
    ('gears', 12, 12, 1,  69),  -- added torque at the input shaft
    -- servo reducers; the vendor selector fills the slots in this order
    ('servo reducer', 0, 20, 0,  90),  -- ratio
    ('servo reducer', 1, 13, 1,  52),  -- own inertia
    ('servo reducer', 2, 12, 1, 501),  -- internal losses, a torque at the input shaft
    ('servo reducer', 3, 19, 1,  68),  -- efficiency
    ('servo reducer', 4, 11, 1,  50),  -- weight (information only)
    ('servo reducer', 5, 12, 1, 502),  -- nominal output torque
    ('servo reducer', 6, 12, 1, 503),  -- maximum output torque
    ('servo reducer', 7,  4, 1, 192),  -- maximum input speed
    -- linear actuators
    ('linear actuator',  0, 13, 1, 555),  -- actuator inertia with its carriage
    ('linear actuator',  1,  3, 0, 556),  -- stroke length, also the travel limit
    ('linear actuator',  2, 10, 0,  49),  -- pitch/lead
    ('linear actuator',  3, 19, 1,  68),  -- efficiency
    ('linear actuator',  4,  0, 1,  76),  -- friction coefficient
    ('linear actuator',  5, 11, 1, 557),  -- carriage weight
    ('linear actuator',  6, 12, 1,  69),  -- added torque
    ('linear actuator',  7, 11, 1,  77),  -- thrust force
    ('linear actuator',  8,  4, 1, 146),  -- terminal velocity
    ('linear actuator',  9, 12, 0, 558),  -- maximum input torque; 0 fails every peak
    ('linear actuator', 10, 21, 1,  79),  -- mounting angle
    -- brake: an entered inertia or the dimensions, weight and density
    ('brake', 0, 13, 2, 361),  -- brake inertia
    ('brake', 1,  3, 2,  81),  -- outer diameter
    ('brake', 2,  3, 1,  82),  -- inner diameter
    ('brake', 3,  3, 2,  89),  -- thickness
    ('brake', 4, 11, 2,  50),  -- weight
    ('brake', 5, 14, 2,  83),  -- density
    -- motors: the same ten slots for every motor type, in the order of the catalog values
    ('motor', 0,  5, 0, 251),  -- maximum (rated) speed
    ('motor', 1, 12, 0, 252),  -- rated torque
    ('motor', 2, 12, 0, 253),  -- maximum (peak) torque
    ('motor', 3, 13, 0, 220),  -- rotor inertia
    ('motor', 4, 17, 1,  53),  -- torque constant Kt
    ('motor', 5, 11, 1,  50),  -- weight
    ('motor', 6, 13, 1, 361),  -- brake inertia
    ('motor', 7, 20, 1, 362),  -- gear ratio
    ('motor', 8, 13, 1, 363),  -- gear inertia
    ('motor', 9, 11, 1, 559),  -- brake weight
    -- loads
    ('weight only', 0, 11, 0,  50),  -- weight
    ('solid cylinder', 0,  3, 2, 431),  -- length
    ('solid cylinder', 1,  3, 0,  84),  -- diameter
    ('solid cylinder', 2, 14, 2,  83),  -- density
    ('solid cylinder', 3, 11, 2,  50),  -- weight
    ('hollow cylinder', 0,  3, 2, 431),  -- length
    ('hollow cylinder', 1,  3, 2,  82),  -- inner diameter
    ('hollow cylinder', 2,  3, 0,  81),  -- outer diameter
    ('hollow cylinder', 3, 14, 2,  83),  -- density
    ('hollow cylinder', 4, 11, 2,  50),  -- weight
    ('solid rectangular', 0,  3, 0, 431),  -- length along the axis of rotation
    ('solid rectangular', 1,  3, 0, 560),  -- width of the cross-section
    ('solid rectangular', 2,  3, 0, 561),  -- height of the cross-section
    ('solid rectangular', 3, 14, 0,  83),  -- density
    ('enter inertia', 0, 13, 0,  52),  -- inertia
    -- profile segment, in the columns of the segment table
    ('segment', 0,  4, 1, 132),  -- initial velocity
    ('segment', 1,  4, 1, 133),  -- final velocity
    ('segment', 2, 22, 1, 134),  -- duration
    ('segment', 3,  7, 1, 135),  -- acceleration
    ('segment', 4,  1, 1, 136),  -- distance
    ('segment', 5,  0, 1, 150),  -- load weight applied (flag)
    ('segment', 6,  0, 1, 394),  -- thrust forces applied (flag)
    -- Quick Setup
    ('quick setup', 0,  4, 1, 147),  -- velocity
    ('quick setup', 1, 22, 1, 139),  -- total time
    ('quick setup', 2,  1, 1, 136),  -- distance
    ('quick setup', 3, 22, 1, 137),  -- acceleration time
    ('quick setup', 4, 22, 1, 138),  -- deceleration time
    ('quick setup', 5, 22, 1, 148);  -- dwell time

-- Owners and the help topic of each. Topics: 1 BeltPulley, 2 Conveyor, 3 Coupling, 4 Disk,
-- 5 Gearbox, 6 Leadscrew, 7 RackPinion, 8 RotaryTable, 9 NipRoll, 10 WinderCenter,
-- 11 WinderSurface, 12 Servo_Reducer, 13 Brake, 14 LinearActuator, 15 MechanismsParameters,
-- 16 AxisDesign, 17 VelocityProfile.
CREATE TEMP TABLE Owner (
    MechID  INTEGER NOT NULL,
    Kind    TEXT NOT NULL,
    Topic   INTEGER NOT NULL
);

INSERT INTO Owner (MechID, Kind, Topic) VALUES
    ( 0, 'belt pulley',       1),
    ( 1, 'conveyor',          2),
    ( 2, 'coupling',          3),
    ( 3, 'disk',              4),
    ( 4, 'gearbox',           5),
    ( 5, 'leadscrew',         6),
    ( 6, 'rack pinion',       7),
    ( 7, 'rotary table',      8),
    ( 9, 'nip roll',          9),
    (10, 'motor',            16),
    (11, 'motor',            16),
    (12, 'motor',            16),
    (13, 'motor',            16),
    (14, 'motor',            16),
    (15, 'motor',            16),
    (16, 'motor',            16),
    (17, 'motor',            16),
    (18, 'motor',            16),
    (20, 'weight only',      16),
    (21, 'solid cylinder',   16),
    (22, 'hollow cylinder',  16),
    (23, 'solid rectangular', 16),
    (24, 'enter inertia',    16),
    (30, 'segment',          17),
    (40, 'quick setup',      17),
    (61, 'winder',           10),
    (62, 'winder',           11),
    (65, 'generic',          15),
    (66, 'gearbox',           5),
    (67, 'geared table',     15),
    (68, 'gears',            15),
    (69, 'servo reducer',    12),
    (70, 'servo reducer',    12),
    (71, 'linear actuator',  14),
    (72, 'brake',            13),
    (74, 'linear actuator',  14);

INSERT INTO ParameterSetup ("Index", "MechID", "UnitID", "Status", "TextID", "HelpID")
SELECT o.MechID * 100 + s.Slot, o.MechID, s.UnitID, s.Status, s.TextID, o.Topic * 100 + s.Slot
FROM Owner o JOIN Slot s ON s.Kind = o.Kind
ORDER BY o.MechID, s.Slot;

-- The surface-driven winder is driven through a support roller, whose diameter gives the
-- revolutions per length of web.
UPDATE ParameterSetup SET "Status" = 0 WHERE "MechID" = 62 AND "Index" = 6205;
