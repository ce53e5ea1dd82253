-- Typical efficiencies of mechanism kinds in per cent (handbook values for well-lubricated
-- parts in good condition). Characters 2 to 4 carry the number the pick takes.
INSERT INTO Efficiency ("Mechanism", "Efficiency") VALUES
    ('Ball screw',                          ' 90 %'),
    ('Acme screw, bronze nut',              ' 40 %'),
    ('Acme screw, plastic nut',             ' 60 %'),
    ('Timing belt and pulleys',             ' 96 %'),
    ('V-belt and sheaves',                  ' 93 %'),
    ('Spur gears, one stage',               ' 98 %'),
    ('Helical gears, one stage',            ' 98 %'),
    ('Bevel gears, one stage',              ' 97 %'),
    ('Worm gear, ratio 5 to 15',            ' 85 %'),
    ('Worm gear, ratio 15 to 30',           ' 75 %'),
    ('Worm gear, ratio 30 to 60',           ' 60 %'),
    ('Planetary gearbox, one stage',        ' 97 %'),
    ('Planetary gearbox, two stages',       ' 94 %'),
    ('Rack and pinion',                     ' 90 %'),
    ('Roller chain and sprockets',          ' 95 %'),
    ('Belt conveyor',                       ' 85 %'),
    ('Roller conveyor',                     ' 90 %'),
    ('Coupling, flexible',                  ' 99 %');
