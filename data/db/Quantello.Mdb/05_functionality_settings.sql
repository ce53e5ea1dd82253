-- Feature switches: every feature of the sizing program is available.
INSERT INTO FunctionalitySettings ("Customization", "JerkLimitation", "HoldingBrake", "ComponentDB")
VALUES (-1, -1, -1, -1);
