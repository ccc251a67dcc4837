suninclination 1.1 2.2 3.3
sunrotation 4.4 5.5 6.6 7.7
suncolor 1.2 3.4 5.6 7.8 9
