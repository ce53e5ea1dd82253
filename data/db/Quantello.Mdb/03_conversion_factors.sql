-- The conversion factors. The program never chains factors: a pair without its own row converts
-- with the factor 1. So every two units of one type that can meet (a unit and the basic unit of
-- its type, the choices of the two unit systems, the units offered in one list) get exactly one
-- row: each unit's size in the basic unit of its type is stated once below, with its exact
-- definition, and a row is made for every pair of units of the same group.
-- Row From A To B holds Factor = size(A) and Divisor = size(B); the basic unit has size 1, so
-- a unit's row to its basic unit holds the size itself.

CREATE TEMP TABLE Size (
    Grp  TEXT NOT NULL,     -- units of one group convert proportionally into each other
    Seq  INTEGER NOT NULL,  -- basic unit first, so that rows point from a unit to it
    ID   INTEGER NOT NULL,
    Num  REAL NOT NULL,     -- size in the basic unit = Num / Den
    Den  REAL NOT NULL
);

INSERT INTO Size (Grp, Seq, ID, Num, Den) VALUES
    -- rotary length: revolution
    ('rotary length', 0,  1, 1, 1),
    ('rotary length', 1,  2, 1, 360),                 -- degree
    ('rotary length', 2,  3, 1, 6.283185307179586),   -- radian = 1 / (2 pi) rev
    -- linear length: millimetre
    ('linear length', 0,  7, 1, 1),
    ('linear length', 1,  6, 1000, 1),                -- metre
    ('linear length', 2,  8, 25.4, 1),                -- inch, exact
    ('linear length', 3,  9, 304.8, 1),               -- foot = 12 in
    -- rotary velocity: rev/s
    ('rotary velocity', 0, 10, 1, 1),
    ('rotary velocity', 1, 11, 1, 60),                -- rpm
    ('rotary velocity', 2, 12, 1, 360),               -- deg/s
    ('rotary velocity', 3, 14, 1, 6.283185307179586), -- rad/s
    -- linear velocity: mm/s
    ('linear velocity', 0, 13, 1, 1),
    ('linear velocity', 1, 18, 1000, 1),              -- m/s
    ('linear velocity', 2, 15, 1000, 60),             -- m/min
    ('linear velocity', 3, 19, 25.4, 1),              -- in/s
    ('linear velocity', 4, 20, 304.8, 60),            -- ft/min
    ('linear velocity', 5, 21, 304.8, 1),             -- ft/s
    -- rotary acceleration: rev/s2
    ('rotary acceleration', 0, 26, 1, 1),
    ('rotary acceleration', 1, 27, 1, 60),            -- rpm/s
    ('rotary acceleration', 2, 28, 1, 360),           -- deg/s2
    ('rotary acceleration', 3, 30, 1, 6.283185307179586), -- rad/s2
    -- linear acceleration: mm/s2
    ('linear acceleration', 0, 29, 1, 1),
    ('linear acceleration', 1, 33, 1000, 1),          -- m/s2
    ('linear acceleration', 2, 31, 1000, 60),         -- m/min per s
    ('linear acceleration', 3, 34, 25.4, 1),          -- in/s2
    ('linear acceleration', 4, 35, 304.8, 60),        -- ft/min per s
    ('linear acceleration', 5, 36, 304.8, 1),         -- ft/s2
    -- pitch given as revolutions per length: rev/mm
    ('rev per length', 0, 43, 1, 1),
    ('rev per length', 1, 44, 1, 1000),               -- rev/m
    ('rev per length', 2, 47, 1, 25.4),               -- rev/in
    ('rev per length', 3, 48, 1, 304.8),              -- rev/ft
    -- pitch given as a length per revolution: mm/rev (no basic unit of its own; it reaches the
    -- basic pitch through its reciprocal partner)
    ('length per rev', 0, 41, 1, 1),
    ('length per rev', 1, 42, 1000, 1),               -- m/rev
    ('length per rev', 2, 45, 25.4, 1),               -- in/rev
    ('length per rev', 3, 46, 304.8, 1),              -- ft/rev
    -- weight (a force): newton
    ('weight', 0, 51, 1, 1),
    ('weight', 1, 49, 9.80665, 1),                    -- kilogram-force, standard gravity
    ('weight', 2, 50, 0.00980665, 1),                 -- gram-force
    ('weight', 3, 52, 4.4482216152605, 1),            -- pound-force = 0.45359237 kg x 9.80665
    ('weight', 4, 53, 4.4482216152605, 16),           -- ounce-force
    -- torque: N m
    ('torque', 0, 55, 1, 1),
    ('torque', 1, 58, 1, 100),                        -- N cm
    ('torque', 2, 81, 1, 1000),                       -- mN m
    ('torque', 3, 56, 0.1129848290276167, 1),         -- lbf in = 4.4482216152605 N x 0.0254 m
    ('torque', 4, 57, 0.1129848290276167, 16),        -- ozf in
    ('torque', 5, 80, 1.3558179483314004, 1),         -- lbf ft = 12 lbf in
    -- inertia: kg m2
    ('inertia', 0, 59, 1, 1),
    ('inertia', 1, 94, 1, 10000),                     -- kg cm2
    ('inertia', 2, 95, 1, 10000000),                  -- g cm2
    ('inertia', 3, 60, 0.0002926396534292, 1),         -- lb in2 = 0.45359237 kg x 0.0254^2 m2
    ('inertia', 4, 61, 0.0002926396534292, 16),        -- oz in2
    ('inertia', 5, 96, 0.1129848290276167, 1),        -- lbf in s2 = 1 lbf in per rad/s2
    ('inertia', 6, 97, 0.1129848290276167, 16),       -- ozf in s2
    ('inertia', 7, 98, 0.04214011009380480, 1),       -- lb ft2 = 0.45359237 kg x 0.3048^2 m2
    -- density: g/cm3
    ('density', 0, 62, 1, 1),
    ('density', 1, 63, 453.59237, 16.387064),         -- lb/in3: 1 lb per 2.54^3 cm3
    -- torque constant: N m/A
    ('torque constant', 0, 68, 1, 1),
    ('torque constant', 1, 69, 1, 100),               -- N cm/A
    ('torque constant', 2, 71, 0.1129848290276167, 1),-- lbf in/A
    ('torque constant', 3, 70, 0.1129848290276167, 16), -- ozf in/A
    -- power: kW
    ('power', 0, 72, 1, 1),
    ('power', 1, 73, 0.7456998715822702, 1),          -- mechanical hp = 550 ft lbf/s
    -- time: second
    ('time', 0, 77, 1, 1),
    ('time', 1, 78, 1, 1000);                         -- millisecond

INSERT INTO ConversionFactors ("From", "To", "Factor", "Divisor")
SELECT a.ID, b.ID, a.Num * b.Den, a.Den * b.Num
FROM Size a JOIN Size b ON a.Grp = b.Grp AND a.Seq > b.Seq
ORDER BY a.Grp, b.Seq, a.Seq;

-- Pitches: a length per revolution and the revolutions per that length are reciprocal
-- partners (factor -1). mm/rev and in/rev against rev/in and rev/mm have no factor at all
-- (Factor and Divisor 0): those pairs convert as 25.4 / x and 1 / (25.4 x).
INSERT INTO ConversionFactors ("From", "To", "Factor", "Divisor") VALUES
    (41, 43, -1, 1),
    (42, 44, -1, 1),
    (45, 47, -1, 1),
    (46, 48, -1, 1),
    (41, 47, 0, 0),
    (43, 45, 0, 0);
