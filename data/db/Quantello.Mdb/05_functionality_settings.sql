-- Feature switches: the general edition (no customised vendor scope) with every feature of the
-- sizing program available.
INSERT INTO FunctionalitySettings ("Customization", "JerkLimitation", "HoldingBrake", "ComponentDB")
VALUES (0, -1, -1, -1);
